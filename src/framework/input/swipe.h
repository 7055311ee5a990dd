#pragma once

#include <glm/vec2.hpp>

#include "framework/enums.h"

namespace taviq {

/// The axis within 25 degrees of `swipe` (y up), else its diagonal; None for a zero vector.
SwipeDirection ClassifySwipe(glm::vec2 swipe);

/// How fast a swipe was, from 0.1 to 1, given its length as a share of the screen's width.
float SwipeSpeedFactor(float screenShare, float seconds);

}  // namespace taviq
