#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// A pickup that floats over the field in the timer mode. A hit through its trigger doubles the score for a while.
class TimerBonus : public Component {
 public:
  static constexpr float kAwaySeconds = 10;  ///< from being collected to coming back

  bool allowRotation = true;
  bool allowMovement = false;
  float rotateSpeed = 90;   ///< degrees a second
  float floatStrength = 0;  ///< metres that it bobs up and down

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTrigger(Collider& other) override;

  void EnableBonus() { SetObjectActive(true); }

  Ref<SceneObject> shadow;
  float originalY = 0;
};

}  // namespace taviq
