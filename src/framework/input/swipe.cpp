#include "framework/input/swipe.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace taviq {
namespace {

constexpr float kAlignedDot = 0.906f;  // just under cos 25 degrees
constexpr float kSlowestScreensPerSecond = 0.5f;
constexpr float kFastestScreensPerSecond = 5;

// The axes come first and the diagonals are not unit vectors, so the diagonals take all that the axes leave.
const std::pair<glm::vec2, SwipeDirection> kDirections[] = {
    {{0, 1}, SwipeDirection::Up},         {{0, -1}, SwipeDirection::Down},      {{-1, 0}, SwipeDirection::Left},
    {{1, 0}, SwipeDirection::Right},      {{1, 1}, SwipeDirection::UpRight},    {{-1, 1}, SwipeDirection::Upleft},
    {{1, -1}, SwipeDirection::DownRight}, {{-1, -1}, SwipeDirection::DownLeft},
};

}  // namespace

SwipeDirection ClassifySwipe(glm::vec2 swipe) {
  if (swipe == glm::vec2(0)) return SwipeDirection::None;
  const glm::vec2 unit = glm::normalize(swipe);
  for (const auto& [reference, direction] : kDirections) {
    if (glm::dot(unit, reference) > kAlignedDot) return direction;
  }
  return SwipeDirection::None;
}

float SwipeSpeedFactor(float screenShare, float seconds) {
  const float speed = screenShare / seconds;
  const float bounded = std::isnan(speed) ? kSlowestScreensPerSecond
                                          : std::clamp(speed, kSlowestScreensPerSecond, kFastestScreensPerSecond);
  return bounded / kFastestScreensPerSecond;
}

}  // namespace taviq
