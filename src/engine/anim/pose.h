#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace taviq {

/// Where a bone is and how it is turned, in the space of its parent unless said otherwise.
struct BonePose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  glm::vec3 operator*(glm::vec3 point) const { return position + rotation * point; }
  BonePose operator*(const BonePose& child) const { return {*this * child.position, rotation * child.rotation}; }
  BonePose Inverse() const;
};

/// One entry for each bone of a skeleton, in the skeleton's order.
using Pose = std::vector<BonePose>;

/// Moves `pose` the fraction `weight` of the way to `target`, each bone by the shorter arc.
void BlendTowards(Pose& pose, const Pose& target, float weight);

}  // namespace taviq
