#pragma once

#include "content/cricketer/motion/key_pose.h"

namespace taviq::content {

/// The bones, in the figure's space, that strike `key`. Whatever the key asks, bones keep their lengths, the hips
/// sink until both feet reach their places, and a bat in both hands is drawn in until both can hold it.
Pose SolvePose(const KeyPose& key);

/// The same pose with both palms measured from the shoulders, the form in which arms swing in arcs between keys.
KeyPose WithFreeArms(KeyPose key);

/// Whether `point` is within `margin` metres of the trunk, in a pose that is in the figure's space.
bool IsInTrunk(const Pose& pose, glm::vec3 point, float margin = 0);

/// The ball of the foot, or else its heel, where it touches the ground when the foot is flat. A foot whose heel is up
/// turns about its ball, and any other about its heel.
glm::vec3 GroundPoint(const KeyPose::Foot& foot, bool ofBall);

/// The middle of the bat's blade in a pose that is in the figure's space.
glm::vec3 SweetSpot(const Pose& pose);

}  // namespace taviq::content
