#pragma once

#include <string>

#include "engine/ui/button.h"

// Things that catch a player's eye for a while, or once.
namespace taviq {

/// Shows its object for a time, blinking or not. Times are seconds.
class Blinker : public Component {
 public:
  float timeToDisable = 3;
  bool isBlinkRequired = false;
  float blinkRate = 0.5f;

 private:
  void OnStart() override;

  void BlinkAnimation() { SetObjectActive(!Object().ActiveSelf()); }
  void Disable();
};

/// The contest's opening picture, shown until its button has once been pressed.
class FirstTimeImage : public Component {
 private:
  void OnCreate() override;
};

/// Explains its object in a pop-up: by itself the first time on a device, and afterwards on request.
class OptionalTutorial : public Component {
 public:
  Ref<ui::Button> helpButton;
  std::string message;  ///< Each full stop becomes a line break.

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowHelp();

  bool showPopHelpOnBegin = false;
};

}  // namespace taviq
