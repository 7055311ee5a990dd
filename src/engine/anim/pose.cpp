/*
 * Inverts a bone's transform and blends one pose into another in place.
 */
#include "engine/anim/pose.h"

#include <algorithm>

namespace taviq {

BonePose BonePose::Inverse() const {
  const glm::quat back = glm::conjugate(rotation);
  // Unit rotations only: there the conjugate is the inverse.
  return {back * -position, back};
}

void BlendTowards(Pose& pose, const Pose& target, float weight) {
  // Bones beyond the shorter pose stay unchanged.
  for (size_t bone = 0; bone < std::min(pose.size(), target.size()); ++bone) {
    pose[bone].position = glm::mix(pose[bone].position, target[bone].position, weight);
    pose[bone].rotation = glm::normalize(glm::slerp(pose[bone].rotation, target[bone].rotation, weight));
  }
}

}  // namespace taviq
