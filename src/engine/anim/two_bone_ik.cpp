/*
 * Finds the middle joint of a two-bone limb with the law of cosines, in the plane of the
 * root-to-target line and the pole.
 */
#include "engine/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace taviq {
namespace {

constexpr float kTinyMetres = 1e-4f;

/// The unit vector across `axis` that is nearest to `wanted`; any one when `wanted` lies along the axis.
glm::vec3 Across(glm::vec3 axis, glm::vec3 wanted) {
  const glm::vec3 across = wanted - axis * glm::dot(wanted, axis);
  if (glm::length(across) > kTinyMetres) return glm::normalize(across);
  return glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
}

}  // namespace

TwoBoneSolution SolveTwoBone(const TwoBoneLimb& limb, glm::vec3 target, glm::vec3 pole) {
  const float upper = limb.upperLength;
  const float lower = limb.lowerLength;
  const float asked = glm::distance(limb.root, target);
  const glm::vec3 axis = asked > kTinyMetres ? (target - limb.root) / asked : glm::vec3(0, -1, 0);
  // Bones of 3 and 1 reach from 2.0001 to 4. The small margin keeps `reach` above zero for equal
  // bones, since it divides below.
  const float reach = std::max(std::min(asked, upper + lower), std::abs(upper - lower) + kTinyMetres);

  const float along = (reach * reach + upper * upper - lower * lower) / (2 * reach);
  // At full stretch rounding can make the difference slightly negative, and its root would be NaN.
  const float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
  const glm::vec3 side = Across(axis, pole);
  return {limb.root + axis * along + side * out, limb.root + axis * reach, glm::cross(axis, side)};
}

}  // namespace taviq
