#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/enums.h"

// The parts of the classic batting panel; see batting_controls_ui.h.
namespace taviq {

namespace ui {
class Toggle;
}

/// Turns a press into the kind of shot, and its release into the shot.
class TapToHit {
 public:
  /// Call it every frame. True in the frame in which the shot is to be played.
  bool Update();

  bool canTakeTapInput = false;

 private:
  bool isPressed = false;
};

/// The wheel of eight directions. Its toggles are named "ShotToggle_" and a direction.
class ClassicButtonControl : public Component {
 public:
  void SwithDirectionTo(SwipeDirection direction);
  void SetInteractability(bool isOn);

  std::vector<Ref<ui::Toggle>> classicInputButtons;  ///< The first is the one for up.
  SwipeDirection swipeDir = SwipeDirection::Up;

 protected:
  void OnStart() override;

 private:
  void Choose(SwipeDirection direction);
};

/// Tap to hit on its own, one shot for each time that it is armed.
class TapControl : public Component {
 public:
  void OnBatsmanReady();

  SwipeDirection currentSelectedDir = SwipeDirection::None;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  TapToHit tap;
};

/// Marks a ring of direction toggles.
class TapDirectionControlGroup : public Component {};

}  // namespace taviq
