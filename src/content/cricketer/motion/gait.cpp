/*
 * Lays out a walk or a run as evenly spaced keys. For each one the carriage is moved on by the
 * distance covered, its feet are replaced by ones that stand on a footprint or swing to the next,
 * and its free arms swing against the legs. All of it is timed by one cycle, in which the right
 * foot lands at time 0, and `effort` blends the walk into the run.
 */
#include "content/cricketer/motion/gait.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace taviq::content {
namespace {

constexpr float kKeysPerStep = 10;
/// Metres that the body passes over a planted foot, at most.
constexpr float kLongestContact = 0.85f;
/// The part of its contact after which a foot is below the hips.
constexpr float kUnderfoot = 0.42f;

// A cycle is one step by each foot: 4 steps in 2 seconds make it 1 second. `steps` has to be above
// 0.
float CycleSeconds(const Gait& gait) { return 2 * gait.seconds / gait.steps; }

/// The part of a cycle for which a foot is on the ground.
float ContactShare(const Gait& gait) {
  // The faster end of the gait sets the limit. At 6 m/s and a cycle of 0.7 seconds the stride is
  // 4.2 m, so the share is at most 0.85 / 4.2, about 0.2.
  const float stride = std::max(gait.startSpeed, gait.endSpeed) * CycleSeconds(gait);
  return std::min(glm::mix(0.6f, 0.3f, std::min(2 * gait.effort, 1.0f)), kLongestContact / stride);
}

KeyPose::Foot FootAt(const Gait& gait, int side, float time) {
  const float effort = gait.effort;
  const float cycle = CycleSeconds(gait);
  const float contact = ContactShare(gait) * cycle;
  const float lag = side == kLeftSide ? cycle / 2 : 0;
  // The latest landing at or before `time`. For the left foot at time 0 that is half a cycle
  // before the start, so `DistanceAt` has to answer for negative times too.
  const float landed = std::floor((time - lag) / cycle) * cycle + lag;
  const auto footprint = [&](float landing) { return gait.DistanceAt(landing + kUnderfoot * contact); };
  const float landingPitch = glm::mix(-16.0f, 4.0f, effort);
  const float pushPitch = glm::mix(38.0f, 52.0f, effort);

  KeyPose::Foot foot{.at = {Outward(side) * glm::mix(0.095f, 0.07f, effort), 0, footprint(landed)},
                     .yaw = Outward(side) * 5};
  if (time - landed <= contact) {
    foot.pitch = Curve({{0, landingPitch}, {0.2f, 0}, {0.55f, 0}, {1, pushPitch}}).At((time - landed) / contact);
    return foot;
  }
  const float swing = (time - landed - contact) / (cycle - contact);
  // Measured from where the body is at lift-off and at the next landing, so that the swing starts
  // and ends right on a footprint and the foot does not jump.
  const float behind = footprint(landed) - gait.DistanceAt(landed + contact);
  const float ahead = footprint(landed + cycle) - gait.DistanceAt(landed + cycle);
  const Curve fromHips{{0, behind},
                       {0.14f, behind - 0.03f - 0.12f * effort},
                       {0.5f, -0.04f - 0.16f * effort},
                       {0.85f, ahead + 0.02f + 0.12f * effort},
                       {1, ahead}};
  const Curve lift{{0, 0}, {0.28f, 0.03f + 0.4f * effort}, {0.65f, 0.035f + 0.22f * effort}, {1, 0}};
  const Curve pitch{
      {0, pushPitch}, {0.25f, 45 + 65 * effort}, {0.65f, 5 + 25 * effort}, {0.9f, -12}, {1, landingPitch}};
  foot.at.y = lift.At(swing);
  foot.at.z = gait.DistanceAt(time) + fromHips.At(swing);
  foot.pitch = pitch.At(swing);
  return foot;
}

/// `forward` runs from -1, the back of the swing, to 1.
glm::vec3 SwungPalm(int side, float forward, float effort) {
  const float running = std::min(2 * effort, 1.0f);
  const float angle = glm::radians(glm::mix(5 + 20 * forward, 26 + (22 + 46 * effort) * forward, running));
  const float length = glm::mix(0.62f, 0.42f - 0.08f * forward, running);
  return {Outward(side) * (0.06f - 0.07f * running * forward), -length * std::cos(angle), length * std::sin(angle)};
}

KeyPose PoseAt(const Gait& gait, KeyPose pose, float time) {
  const float effort = gait.effort;
  const float angle = glm::two_pi<float>() * time / CycleSeconds(gait);
  const float rightLegForward = std::cos(angle + 0.9f * effort);
  // A walker is highest over the planted foot, a runner lowest.
  const float overFoot = std::cos(2 * (angle - glm::pi<float>() * ContactShare(gait)));
  const float bob = glm::mix(0.012f, -0.03f, std::min(3 * effort, 1.0f)) * overFoot;

  pose = Shifted(pose, {0, 0, gait.DistanceAt(time)});
  pose.hips.y += bob - 0.008f - 0.035f * effort;
  pose.turn += glm::vec3(2 + 13 * effort, -(5 + 4 * effort) * rightLegForward, 0);
  pose.chest += glm::vec3(6 * effort, (9 + 13 * effort) * rightLegForward, 0);
  for (const int side : kSides) {
    // `FootAt` already counts the distance covered, so its foot replaces the shifted one and is
    // not added to it.
    pose.feet[side] = FootAt(gait, side, time);
    KeyPose::Arm& arm = pose.arms[side];
    // An arm that the carriage places, even partly, keeps its own palm and curl.
    if (arm.placed > 0) continue;
    arm.palm = SwungPalm(side, -Outward(side) * rightLegForward, effort);
    arm.curl = glm::mix(0.35f, 0.9f, effort);
  }
  return pose;
}

}  // namespace

std::vector<Motion::Key> GaitKeys(const Gait& gait, const KeyPose& carriage) {
  std::vector<Motion::Key> keys;
  const int count = static_cast<int>(std::ceil(gait.steps * kKeysPerStep));
  for (int key = 0; key <= count; ++key) {
    // The first key is at 0 and the last at `seconds`: 2.5 steps give 25 intervals and so 26 keys.
    const float time = gait.seconds * static_cast<float>(key) / static_cast<float>(count);
    keys.push_back({time, PoseAt(gait, carriage, time)});
  }
  return keys;
}

}  // namespace taviq::content
