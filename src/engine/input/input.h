#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// What the player did in this frame; any number of readers see the same. Positions are pixels from the bottom left.
/// A gesture is either the mouse's or a finger's, never both, and its press and release fall in different frames.
namespace taviq::input {

enum class Key { Back, Enter, Backspace, Space, Left, Right, Up, Down, A, R, Keypad1, KeypadEnter };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
};

struct Pointer {
  Vec2 position;
  Vec2 delta;             ///< Since the last frame.
  bool pressed = false;   ///< Went down in this frame.
  bool held = false;      ///< Is down; also in the frame of the press, but not in that of the release.
  bool released = false;  ///< Came up in this frame.
};

const std::vector<Touch>& Touches();
const Pointer& Mouse();
/// The first finger or else the mouse, for code that does not care which.
const Pointer& Primary();
/// Notches of the mouse wheel, positive away from the player.
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// Came up in this frame.
bool KeyReleased(Key key);
/// The device's back key; Escape on a desktop.
inline bool BackPressed() { return KeyPressed(Key::Back); }
/// Return, or Enter on the keypad.
inline bool EnterPressed() { return KeyPressed(Key::Enter) || KeyPressed(Key::KeypadEnter); }
/// Hides this frame's press from later readers.
void Consume(Key key);
/// UTF-8.
const std::string& TypedText();

/// Raw input, from the window or a script.
struct Event {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Wheel };
  static constexpr int kMouse = -1;

  Kind kind = Kind::PointerMove;
  Vec2 position{};  ///< For the wheel, y holds the notches.
  int finger = kMouse;
  Key key = Key::Back;
  std::string text{};
};

/// Queues an event for the next frame.
void Push(Event event);
/// For the main loop: turns the queued events into this frame's state.
void BeginFrame();

}  // namespace taviq::input
