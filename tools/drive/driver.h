#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/input/input.h"
#include "framework/enums.h"

namespace taviq {

/// What a player can see and press.
struct ScreenDump {
  std::string scene;
  std::string screen;
  std::vector<std::string> texts;
  std::vector<std::string> controls;

  bool operator==(const ScreenDump&) const = default;
  std::string ToJson() const;
};

/// The real game on a simulated clock, worked by touches and keys as a player would. Positions run from 0 to 1, from
/// the bottom left. Whatever answers false has left its reason in `Failure`.
///
///     Driver game;
///     ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu) && game.Press("spBtnQuickPlay")) << game.Failure();
class Driver {
 public:
  static constexpr float kPatienceSeconds = 60;

  explicit Driver(const GameOptions& options = {});

  Engine& GetEngine() { return game.engine; }

  /// One frame. Everything else here passes time through this.
  void Step();
  void Wait(float seconds);
  bool Until(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  /// Also waits for the screen to finish opening.
  bool UntilScreen(UIScreenID screen, float seconds = kPatienceSeconds);
  bool UntilText(std::string_view piece, float seconds = kPatienceSeconds);

  /// Touches the control with this object name, scrolling to it first. It gives one that is still sliding or fading
  /// in a moment to arrive, and fails if it stays hidden, covered or disabled.
  bool Press(std::string_view name);
  void Tap(Vec2 at);
  /// Down, two frames of movement, and up: the release is seen `kSwipeFrames` frames from now.
  void Swipe(Vec2 from, Vec2 to);
  static constexpr int kSwipeFrames = 4;
  void Type(std::string_view text);
  void Back();
  /// One frame of a gesture, for finer control than `Tap` and `Swipe` give.
  void Touch(input::Event::Kind kind, Vec2 at);

  UIScreenID Screen() const;
  /// Whether a visible text contains `piece`.
  bool Shows(std::string_view piece) const;
  /// Whether a touch would reach a usable control of this name now.
  bool CanPress(std::string_view name) const;
  ScreenDump Dump() const;
  /// Writes the frame as PNG.
  bool Shot(const std::string& file);

  /// Records the reason, with what is on the screen, and answers false.
  bool Fail(std::string_view reason);
  const std::string& Failure() const { return failure; }

  bool usesMouse = false;  ///< In place of a finger.
  bool draws = false;      ///< Every frame, as in a window.
  std::function<void()> afterFrame;

 private:
  Game game;
  std::string failure;
};

}  // namespace taviq
