/*
 * Turns a queue of raw events into one frame's picture of the mouse, touches, keys, text and
 * wheel. Push only appends; BeginFrame clears what lasted a single frame, then applies events from
 * the front until one has to wait. That event and those behind it stay queued, which keeps the
 * input in order. The state has no lock, so Push and BeginFrame must not run at the same time.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>

namespace taviq::input {
namespace {

using KeySet = std::bitset<32>;

struct State {
  std::deque<Event> queue;
  std::vector<Touch> touches;
  Pointer mouse;
  Pointer finger;
  KeySet pressed;
  KeySet held;
  KeySet released;
  std::string text;
  float wheel = 0;
  bool lastUsedFinger = false;
} state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

// These answer false for an event that must wait for the next frame, so that no press or release goes unseen.

bool ApplyToMouse(const Event& event) {
  Pointer& mouse = state.mouse;
  // After a press or release the mouse takes nothing more this frame: a click queued whole shows
  // its press now and its release in the next frame.
  if (mouse.pressed || mouse.released) return false;
  if (event.kind != Event::Kind::PointerDown) mouse.delta += event.position - mouse.position;
  mouse.position = event.position;
  if (event.kind == Event::Kind::PointerDown) {
    mouse.pressed = mouse.held = true;
    // A drag is measured from the press, so earlier movement in the same frame is dropped.
    mouse.delta = {};
    state.lastUsedFinger = false;
  } else if (event.kind == Event::Kind::PointerUp) {
    mouse.released = std::exchange(mouse.held, false);
  }
  return true;
}

bool ApplyToFinger(const Event& event) {
  const auto touch = std::ranges::find(state.touches, event.finger, &Touch::id);
  if (touch == state.touches.end()) {
    if (event.kind == Event::Kind::PointerDown)
      state.touches.push_back({.id = event.finger, .position = event.position});
    // A move or release of an unknown finger is used up without effect; answering false would
    // block the queue for good.
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.kind == Event::Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Moved;
  return true;
}

bool Apply(const Event& event) {
  switch (event.kind) {
    case Event::Kind::KeyDown:
      // Only a second press of the same key waits. A press and a release can share a frame, unlike
      // those of a pointer.
      if (state.pressed[Bit(event.key)]) return false;
      state.pressed.set(Bit(event.key));
      state.held.set(Bit(event.key));
      return true;
    case Event::Kind::KeyUp:
      if (state.released[Bit(event.key)]) return false;
      state.held.reset(Bit(event.key));
      state.released.set(Bit(event.key));
      return true;
    case Event::Kind::Text:
      state.text += event.text;
      return true;
    case Event::Kind::Wheel:
      state.wheel += event.position.y;
      return true;
    default:
      return event.finger == Event::kMouse ? ApplyToMouse(event) : ApplyToFinger(event);
  }
}

void ForgetLastFrame() {
  // An ended touch is removed one frame late, so that readers see its end once.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};
  state.mouse = {.position = state.mouse.position, .held = state.mouse.held};
  state.finger = {.position = state.finger.position};
  state.pressed.reset();
  state.released.reset();
  state.text.clear();
  state.wheel = 0;
}

}  // namespace

const std::vector<Touch>& Touches() { return state.touches; }
const Pointer& Mouse() { return state.mouse; }
const Pointer& Primary() { return state.lastUsedFinger ? state.finger : state.mouse; }
float Wheel() { return state.wheel; }
bool KeyPressed(Key key) { return state.pressed[Bit(key)]; }
// A key that went down and up within one frame is no longer in held, but still counts as held for
// that frame.
bool KeyHeld(Key key) { return state.held[Bit(key)] || KeyPressed(key); }
bool KeyReleased(Key key) { return state.released[Bit(key)]; }
void Consume(Key key) { state.pressed.reset(Bit(key)); }
const std::string& TypedText() { return state.text; }

void Push(Event event) { state.queue.push_back(std::move(event)); }

void BeginFrame() {
  ForgetLastFrame();
  while (!state.queue.empty() && Apply(state.queue.front())) state.queue.pop_front();
  // Without touches, Primary stays with the finger at its last position until the mouse is
  // pressed.
  if (state.touches.empty()) return;
  // When the oldest finger has gone, the next one takes its place, with no press unless it began
  // in this very frame.
  const Touch& first = state.touches.front();
  const bool ended = first.phase == TouchPhase::Ended;
  state.finger = {first.position, first.delta, first.phase == TouchPhase::Began, !ended, ended};
  state.lastUsedFinger = true;
}

}  // namespace taviq::input
