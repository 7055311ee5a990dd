#pragma once

#include "match/camera/camera_unit.h"

namespace taviq {

/// A simpler unit for scenes without a `CameraManager`: it stays where it is, and zooms after a ball that has left
/// its picture.
class RoamingCamera : public CameraUnit {
 public:
  void SetFollowObject(SceneObject* target) { Follow(target); }
  void EnableAnimator(bool isOn);
  void StartBowlingAnim(bool isBowling);

  /// The ball's `currBallSpeed` above which the camera turns after it.
  float speed = 30;

 protected:
  void OnFrame() override;
  void OnAfterMovement() override;
};

}  // namespace taviq
