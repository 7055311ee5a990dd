/*
 * Works out the ball's motion under constant gravity, one airborne segment at a time. Nothing is
 * stored between calls: a caller chains segments by taking the position and velocity at a landing
 * as the next start, with time counted from zero again. Delivery::Plan aims at the marker with
 * VelocityToReach and keeps the velocity after pitching, on which the other two Delivery methods
 * rely.
 */
#include "delivery/rules/flight.h"

#include <algorithm>
#include <cmath>

namespace taviq::flight {
namespace {

constexpr float kG = kGravity.y;
constexpr float kShortestFlightSeconds = 1e-4f;
constexpr float kSlowestPace = 1.0f;  // m/s; keeps a delivery with nonsense settings moving towards the batsman.

}  // namespace

Vec3 PositionAt(float time, Vec3 start, Vec3 velocity) {
  return start + velocity * time + 0.5f * kGravity * time * time;
}

float FallTime(float height, float upSpeed) {
  // kG is negative, so height above the ground adds to the discriminant. From 4.9 m at rest the
  // root is 9.8, which gives 1 s.
  const float discriminant = upSpeed * upSpeed - 2 * kG * height;
  return discriminant < 0 ? 0 : std::abs((-upSpeed - std::sqrt(discriminant)) / kG);
}

float HopTime(float upSpeed) { return std::abs(2 * upSpeed / kG); }

Vec3 VelocityToReach(Vec3 from, Vec3 to, float seconds) {
  if (seconds < kShortestFlightSeconds) return Vec3(0);
  return (to - from - 0.5f * kGravity * seconds * seconds) / seconds;
}

Vec3 Bounce(Vec3 velocity, float seconds, float friction) {
  const float alongGround = 1 - 0.2f * friction;
  // `velocity` dates from the start of the segment, so gravity's gain is added before the vertical
  // part is turned round. Friction 0.2 keeps 0.96 of the ground speed and 0.7 of the vertical.
  return {velocity.x * alongGround, -(velocity.y + kG * seconds) * (1 - 1.5f * friction), velocity.z * alongGround};
}

Vec3 LimitHop(Vec3 velocity) {
  const float highest = std::sqrt(-2 * kG * kMaxShotHop);
  if (std::abs(velocity.y) > highest) velocity.y = highest;
  return velocity;
}

Vec3 ShotVelocity(float speed, float elevation, float direction) {
  const float flat = speed * std::cos(glm::radians(elevation));
  return {flat * std::sin(glm::radians(direction)), speed * std::sin(glm::radians(elevation)),
          flat * std::cos(glm::radians(direction))};
}

Vec3 Rebound(Vec3 velocity, Vec3 normal, float factor) {
  // A zero vector has no direction and cannot be normalised.
  if (glm::dot(normal, normal) == 0) return velocity * factor;
  return glm::reflect(velocity, glm::normalize(normal)) * factor;
}

float ThrowSpeed(float distance, float doubleRadius, float tripleRadius) {
  if (distance > tripleRadius) return 32;
  return distance > doubleRadius ? 25 : 18;
}

Delivery Delivery::Plan(Vec3 release, Vec3 marker, float pace, float swing, float friction) {
  pace = std::max(kSlowestPace, pace);
  Delivery plan;
  plan.marker = marker;
  plan.timeToPitch = std::abs(marker.z - release.z) / pace;
  plan.releaseVelocity = VelocityToReach(release, marker, plan.timeToPitch);
  // VelocityToReach gives zero for a flight that is too short; this keeps the ball moving towards
  // the batsman even then.
  plan.releaseVelocity.z = pace;
  // Friction scales the sum, so it takes its share of the swing too.
  plan.pitchedVelocity = (plan.releaseVelocity + Vec3(swing, kG * plan.timeToPitch, 0)) * (1 - friction);
  plan.pitchedVelocity.y = -plan.pitchedVelocity.y;
  return plan;
}

float Delivery::TimeFromPitchTo(float z) const {
  return pitchedVelocity.z > 0 ? (z - marker.z) / pitchedVelocity.z : 0;
}

Vec3 Delivery::PositionAfterPitching(float seconds) const { return PositionAt(seconds, marker, pitchedVelocity); }

}  // namespace taviq::flight
