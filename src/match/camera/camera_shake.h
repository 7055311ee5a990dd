#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace taviq {

/// Jolts the camera that it sits on, and can flash a red overlay over its view.
class CameraShake : public Component {
 public:
  /// `intensity` is in metres.
  void Shake(float intensity = 0.02f, float seconds = 0.7f);
  /// Shows the overlay and fades it out, starting afresh if it is already fading.
  void ShowOnScreenBlood();
  void ShowBllodScreenContinuously(bool isOn);

  Ref<SceneObject> bloodScreen;

 protected:
  /// After the camera has been placed for this frame.
  int UpdateOrder() const override { return 100; }
  void OnFrame() override;
  void OnAfterMovement() override;
  void OnDisable() override;

 private:
  void Settle();
  void FadeBlood();

  float shakeIntensity = 0;
  float shakeSecondsLeft = 0;
  float bloodSecondsLeft = 0;
  // What this frame's jolt added to the camera's own pose.
  Vec3 offset;
  Quat tilt;
};

}  // namespace taviq
