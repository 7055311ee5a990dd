/*
 * Turns touches, mouse and wheel into calls on pointer handlers. A press that hits the interface
 * opens a gesture, which goes to the nearest object at or above the hit that takes it; a drag
 * looks for its own taker from the same hit. Each pass first drops the gestures that had ended,
 * then feeds in the present input, and last ends those whose pointer was not reported. A press
 * that hits nothing opens no gesture, so later moves of that pointer are ignored here.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/arranger.h"
#include "engine/ui/control.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"

namespace taviq::ui {
namespace {

/// How far a finger may wander, in canvas units, before its press becomes a drag.
constexpr float kDragThreshold = 10;

std::vector<Ref<PointerHandler>> HandlersOf(const SceneObject& object) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : object.Components())
    if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->IsRunning())
      handlers.push_back(handler);
  return handlers;
}

/// The nearest object, from `object` upwards, with a handler that `takes`.
template <class Takes>
SceneObject* Taker(SceneObject* object, Takes takes) {
  while (object && std::ranges::none_of(HandlersOf(*object), takes)) object = object->Parent();
  return object;
}

SceneObject* PressTaker(SceneObject* hit) {
  return Taker(hit, [](const PointerHandler* handler) { return handler->TakesPress(); });
}

SceneObject* DragTaker(SceneObject* hit, Vec2 direction) {
  return Taker(hit, [&](const PointerHandler* handler) { return handler->TakesDrag(direction); });
}

template <class... Args>
void Send(const SceneObject* object, void (PointerHandler::*hook)(const Args&...), const Args&... args) {
  if (!object) return;
  // The handlers are listed before any hook runs and tested again before each call, because one
  // hook may stop or remove the next handler.
  for (const auto& handler : HandlersOf(*object))
    if (handler && handler->IsRunning()) (handler->*hook)(args...);
}

/// One finger or the mouse, from its press on the interface to its release.
class Gesture {
 public:
  Gesture(int pointer, Vec2 position, SceneObject& hit)
      : pointer(pointer), event{position, position}, hit(hit), pressed(PressTaker(&hit)) {
    const Control* control = pressed ? pressed->Get<Control>() : nullptr;
    onControl = control && control->IsUsable();
    Send(pressed, &PointerHandler::OnPress, event);
  }

  void Move(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    // The threshold is scaled to pixels: at a canvas scale of 2 the finger must be more than 20
    // pixels from its press. If nobody takes the drag, later moves ask again.
    if (!dragged && Distance(position, event.pressPosition) > kDragThreshold * CanvasScale()) BeginDrag();
    Send(dragged, &PointerHandler::OnDrag, event);
  }

  void End(bool mayClick) {
    ended = true;
    // Settled before the release is sent, because that hook may change what lies under the
    // pointer. The click needs the same object to take a press there.
    const bool clicks = mayClick && pressed && PressTaker(HitTest(event.position)) == pressed;
    Send(pressed, &PointerHandler::OnRelease, event);
    // A control that was unusable when it was pressed must not answer because it has become usable since.
    if (clicks && onControl) Send(pressed, &PointerHandler::OnClick);
    Send(dragged, &PointerHandler::OnDragEnd, event);
  }

  int pointer;
  bool onControl = false;
  bool ended = false;
  bool seen = true;

 private:
  void BeginDrag() {
    dragged = DragTaker(hit, event.position - event.pressPosition);
    if (!dragged) return;
    // If another object takes the drag, the pressed one is released early and forgotten, so no
    // click follows. If it is the same object, it stays pressed and can still be clicked.
    if (dragged.Get() != pressed.Get()) Send(std::exchange(pressed, nullptr), &PointerHandler::OnRelease, event);
    Send(dragged, &PointerHandler::OnDragBegin, event);
  }

  PointerEvent event;
  Ref<SceneObject> hit, pressed, dragged;
};

/// One that has ended stays for the rest of its frame, so that the game does not take the release for its own.
std::vector<Gesture> gestures;

void Track(int pointer, Vec2 position, bool began, bool ended) {
  if (began) {
    if (SceneObject* hit = HitTest(position)) gestures.push_back(Gesture(pointer, position, *hit));
    return;
  }
  for (Gesture& gesture : gestures) {
    if (gesture.pointer != pointer) continue;
    gesture.seen = true;
    gesture.Move(position);
    if (ended) gesture.End(true);
  }
}

void RouteWheel(Vec2 position, float notches) {
  SceneObject* hit = HitTest(position);
  // An object that scrolls vertically is preferred, even if a horizontal one lies nearer to the
  // hit.
  const SceneObject* taker = DragTaker(hit, {0, 1});
  Send(taker ? taker : DragTaker(hit, {1, 0}), &PointerHandler::OnWheel,
       PointerEvent{position, position, {0, notches}});
}

}  // namespace

void ProcessInput() {
  Arranger::Settle();
  std::erase_if(gestures, [](const Gesture& gesture) { return gesture.ended; });
  for (Gesture& gesture : gestures) gesture.seen = false;

  for (const input::Touch& touch : input::Touches())
    Track(touch.id, touch.position, touch.phase == input::TouchPhase::Began, touch.phase == input::TouchPhase::Ended);
  const input::Pointer& mouse = input::Mouse();
  if (mouse.held || mouse.released) Track(input::Event::kMouse, mouse.position, mouse.pressed, mouse.released);
  if (input::Wheel() != 0) RouteWheel(mouse.position, input::Wheel());

  // A pointer that vanished without a release still gets its release and drag end, but no click.
  for (Gesture& gesture : gestures)
    if (!gesture.seen) gesture.End(false);
}

bool ControlHasFocus() { return std::ranges::any_of(gestures, &Gesture::onControl); }

bool PointerIsOverInterface() { return !gestures.empty() || HitTest(input::Primary().position); }

}  // namespace taviq::ui
