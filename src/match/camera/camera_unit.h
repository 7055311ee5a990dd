#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

class Animator;
class BallMovement;
class Camera;

/// What the cameras of the rig have in common: an identity, a lens, perhaps an animator, and a pose to return to.
class CameraUnit : public Component {
 public:
  /// Finds the lens and the nearest animator on or above this object.
  void Init();
  /// Switches the animator's object, which then starts afresh, or without one this unit's branch of the rig.
  void Activate(bool isOn);

  /// Stops the animator where it is, so that the unit can be placed by hand, or lets it go on.
  void HoldAnimator(bool isHeld);
  /// Euler angles and field of view in degrees; a field of view of 0 keeps the present one.
  void SetPose(Vec3 position, Vec3 eulerAngles, float fieldOfView = 0);
  /// The vertical field of view, in degrees, that shows `height` metres at the depth of `point`.
  float GetFieldOfView(Vec3 point, float height) const;
  /// Moves the field of view towards `degrees` by `rate` of the difference in a second.
  void EaseFieldOfView(float degrees, float rate);
  /// Aims at a ball. The picture opens downwards under a high one, so that it is not all sky, and all round a near one.
  void TrackBall(Vec3 ball);
  bool IsVisible(Vec3 point) const;
  /// The ball is loose in the field.
  static bool CanPauseBall();

  CameraID camType = CameraID::None;
  bool startFollowing = false;
  Ref<Camera> assosiatedCamera;
  Ref<Animator> assosiatedAnimator;

 protected:
  void OnCreate() override;
  /// Stores the target. Null also puts the unit back to the pose it was loaded with, shortly if it is on the air.
  void Follow(SceneObject* target);
  /// True from the frame after the one in which the target was first out of the picture.
  bool HasTargetLeftView();
  bool IsAnimatedBroadcast() const;
  static BallMovement& Ball();

  Ref<SceneObject> followObject;
  bool canFollow = false;

 private:
  void CloseLens();
  void ReturnToFirstPose();

  Vec3 initialPos{0};
  Quat initialRotation;
  float initialFOV = 0;
};

}  // namespace taviq
