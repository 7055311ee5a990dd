#pragma once

#include <glm/vec3.hpp>

namespace taviq {

/// A limb of two bones, with every vector in one space and lengths in metres.
struct TwoBoneLimb {
  glm::vec3 root{0};  ///< shoulder or hip
  float upperLength = 0;
  float lowerLength = 0;
};

struct TwoBoneSolution {
  glm::vec3 joint{0};  ///< elbow or knee
  glm::vec3 end{0};    ///< the target, or the nearest to it that the limb reaches
  glm::vec3 hinge{0};  ///< unit axis of the joint: cross(root to end, the side that the joint bends to)
};

/// Reaches for `target` with the joint bent towards the direction `pole`. The bones keep their lengths whatever is
/// asked, and no input gives NaN.
TwoBoneSolution SolveTwoBone(const TwoBoneLimb& limb, glm::vec3 target, glm::vec3 pole);

}  // namespace taviq
