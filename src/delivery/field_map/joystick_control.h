#pragma once

#include "engine/scene/component.h"

namespace taviq {

class MyPlayer;

/// A field map that steps through the settings with two buttons, and can follow a fielder as he runs.
class JoystickControl : public Component {
 public:
  /// Applies the setting before (-1) or after (+1) the current one.
  void CallPreset(int side);
  void ResetUIFielders();
  /// Keeps the dots up to date while `player` chases the ball.
  void InvokeCallUIFielder(const MyPlayer* player);
  void CancelInvokeCall();

  void EnableGroundControl(bool isVisible);
  void EnablePresetChanging(bool isOn);
  void EnableControl(bool isOn);
  void Reset() { EnableControl(false); }
  SceneObject* GetDirectionControl() const;

  float scaleReset = 160;  ///< The width of "Setup" at which a canvas unit is a metre.

 protected:
  void OnCreate() override;

 private:
  void InvokeUIFielder();
  void PlaceDots(const MyPlayer* onlyFielder);
  void ShowButtons(bool isShown);

  Ref<const MyPlayer> followedFielder;
  int currentPresetIndex = 0;
};

}  // namespace taviq
