#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

class Animator;
class Camera;

/// What the cameras of the rig have in common: an identity, a lens, perhaps an animator, and a pose to return to.
class CameraUnit : public Component {
 public:
  /// Finds the lens and the nearest animator on or above this object.
  void Init();
  /// Switches the animator's object or, without one, this unit's branch of the rig.
  void Activate(bool isOn);

  /// Euler angles and field of view in degrees; a field of view of 0 keeps the present one.
  void SetPose(glm::vec3 position, glm::vec3 eulerAngles, float fieldOfView = 0);
  /// The vertical field of view, in degrees, that shows `height` metres at the depth of `point`.
  float GetFieldOfView(glm::vec3 point, float height) const;
  /// Moves the field of view towards `degrees` by `rate` of the difference in a second.
  void EaseFieldOfView(float degrees, float rate);
  bool IsVisible(glm::vec3 point) const;
  /// The ball is loose in the field.
  static bool CanPauseBall();

  CameraID camType = CameraID::None;
  bool startFollowing = false;
  Ref<Camera> assosiatedCamera;
  Ref<Animator> assosiatedAnimator;

 protected:
  void OnCreate() override;
  /// Stores the target. Null also puts the unit back to the pose it was loaded with.
  void Follow(SceneObject* target);
  bool IsAnimatedBroadcast() const;

  Ref<SceneObject> followObject;
  bool canFollow = false;

 private:
  glm::vec3 initialPos{0};
  glm::quat initialRotation{1, 0, 0, 0};
  float initialFOV = 0;
};

}  // namespace taviq
