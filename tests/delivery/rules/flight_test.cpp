/*
 * Checks the closed-form ball flight (planned deliveries, rebounds, throws) and the sampled paths
 * predicted from it. The Flight cases compare single formulas with worked results and feed them
 * zero distances, speeds and times. The Prediction cases run PredictPath through the Path helper,
 * then query the trimmed points. Both share one release point and one friction, so a change to
 * either constant shifts the expected numbers below.
 */
#include "delivery/rules/flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "delivery/rules/prediction.h"

namespace taviq {
namespace {

constexpr Vec3 kRelease{-9.77f, 2.084f, -10.739f};
constexpr float kFriction = 0.3f;

// Compares by straight-line distance, so the tolerance bounds the error of the whole vector and
// not of one axis.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

// The buffer gets its full size before PredictPath fills it, and is then cut to the points in use.
// lastIndex is inclusive, hence the + 1: a path that stops at once still keeps one point.
struct Path {
  Path(PathRequest::Kind kind, Vec3 start, Vec3 velocity, Vec3 pitched = {}) : points(kMaxPredictedPoints) {
    summary = PredictPath({kind, start, velocity, pitched, kFriction, 0.1f}, points);
    points.resize(summary.lastIndex + 1);
  }

  std::vector<PosNTime> points;
  PathSummary summary;
};

TEST(Flight, DeliveryPitchesOnTheMarkerAndSwingsOnlyFromThere) {
  const Vec3 marker(-8.9f, 0, 2);
  const auto straight = flight::Delivery::Plan(kRelease, marker, 24, 0, kFriction);
  const auto swinging = flight::Delivery::Plan(kRelease, marker, 24, 1, kFriction);
  ExpectNear(flight::PositionAt(swinging.timeToPitch, kRelease, swinging.releaseVelocity), marker);
  // Both balls reach the same marker, and swing shows only in the velocity after it. Friction acts
  // on swing too: 1 * (1 - 0.3) gives 0.7 sideways.
  ExpectNear(swinging.pitchedVelocity - straight.pitchedVelocity, {0.7f, 0, 0});
  EXPECT_FLOAT_EQ(straight.pitchedVelocity.z, 24 * 0.7f);
}

TEST(Flight, ShorterBallsComeThroughHigher) {
  const struct {
    float pitchZ, atBat, atStumps;
  } kLengths[] = {{-2.64f, 1.52f, 1.53f}, {0.42f, 1.01f, 1.12f}, {3.5f, 0.52f, 0.77f}, {5.0f, 0.20f, 0.52f}};
  // For the shortest ball, pitched at -2.64, the forward speed drops to 24 * 0.7 = 16.8, so the
  // 8.44 to the bat at 5.8 takes about 0.5 s.
  for (const auto& length : kLengths) {
    const auto plan = flight::Delivery::Plan(kRelease, {-8.9f, 0, length.pitchZ}, 24, 0, kFriction);
    EXPECT_NEAR(plan.PositionAfterPitching(plan.TimeFromPitchTo(5.8f)).y, length.atBat, 0.02f) << length.pitchZ;
    EXPECT_NEAR(plan.PositionAfterPitching(plan.TimeFromPitchTo(7.3f)).y, length.atStumps, 0.02f) << length.pitchZ;
  }
}

TEST(Flight, DegenerateInputsStayFinite) {
  // In turn: no distance to the marker, no speed, and friction that takes all the pace, so that
  // the time to reach 5.8 would divide by zero.
  for (const auto& plan : {flight::Delivery::Plan(kRelease, kRelease, 24, 0, kFriction),
                           flight::Delivery::Plan(kRelease, {0, 0, 2}, 0, 0, kFriction),
                           flight::Delivery::Plan(kRelease, {0, 0, 2}, 24, 0, 1)}) {
    EXPECT_TRUE(std::isfinite(glm::length(plan.PositionAfterPitching(plan.TimeFromPitchTo(5.8f)))));
  }
  EXPECT_EQ(flight::FallTime(-1, 0), 0);
  ExpectNear(flight::VelocityToReach({1, 1, 1}, {1, 1, 1}, 0), Vec3(0));
  // Without a surface direction the ball is only slowed, 10 * 0.1 = 1, and not turned back.
  ExpectNear(flight::Rebound({0, 0, 10}, Vec3(0), 0.1f), {0, 0, 1});
}

TEST(Flight, ShotsReboundsAndThrows) {
  ExpectNear(flight::ShotVelocity(10, 0, 90), {10, 0, 0});
  ExpectNear(flight::ShotVelocity(10, 30, 180), {0, 5, -8.660f});
  // The second vector gives only a direction, its length of 3 has no effect: 20 comes back as -20
  // * 0.1 = -2.
  ExpectNear(flight::Rebound({1, 0, 20}, {0, 0, -3}, 0.1f), {0.1f, 0, -2});
  const Vec3 hand(30, 1.8f, 20), stumps(-8.9f, 0.3f, 7.3f);
  ExpectNear(flight::PositionAt(2, hand, flight::VelocityToReach(hand, stumps, 2)), stumps);
  // The limits belong to the slower band: exactly 40 still gives 18, and just over it 25.
  EXPECT_EQ(flight::ThrowSpeed(40, 40, 54), 18);
  EXPECT_EQ(flight::ThrowSpeed(40.1f, 40, 54), 25);
  EXPECT_EQ(flight::ThrowSpeed(54.1f, 40, 54), 32);
}

TEST(Prediction, ShotIsGroundedFromItsFirstLandingAndThenStaysLow) {
  const Path path(PathRequest::Kind::Shot, {0, 1, 0}, flight::ShotVelocity(30, 45, 0));
  ASSERT_TRUE(path.summary.firstLanding);
  EXPECT_NEAR(path.summary.firstLanding->z, 92.8f, 0.5f);
  EXPECT_FLOAT_EQ(path.points[0].time, 0.02f);
  EXPECT_FLOAT_EQ(path.points[1].time, 0.08f);
  for (const PosNTime& point : path.points) {
    if (point.isgrounded) {
      EXPECT_LT(point.pos.y, 1.07f);
    }
    // Points within 1 of the landing are left out, since a sample there may fall on either side of
    // it.
    if (std::abs(point.pos.z - 92.8f) > 1) {
      EXPECT_EQ(point.isgrounded, point.pos.z > 92.8f);
    }
  }
  EXPECT_NEAR(LastPointInFlight(path.points)->z, 92.2f, 1);
}

TEST(Prediction, DeliveryTakesItsPitchedVelocityAndLooseBallsNeverGround) {
  const auto plan = flight::Delivery::Plan(kRelease, {-9.77f, 0, 2}, 24, 3, kFriction);
  const Path delivery(PathRequest::Kind::Delivery, kRelease, plan.releaseVelocity, plan.pitchedVelocity);
  ExpectNear(*delivery.summary.firstLanding, plan.marker, 0.5f);
  // Swing 3 leaves 3 * 0.7 = 2.1 sideways, which is 1.05 after half a second.
  EXPECT_NEAR(PositionOnPath(delivery.points, plan.timeToPitch + 0.5f)->x, -9.77f + 1.05f, 0.1f);

  const Path loose(PathRequest::Kind::Loose, {0, 0.5f, 0}, {2, 0, 0});
  EXPECT_FALSE(loose.summary.firstLanding);
  EXPECT_FALSE(LastPointInFlight(loose.points));
  EXPECT_EQ(Path(PathRequest::Kind::Loose, {0, 0.5f, 0}, {1, 0, 0}).summary.lastIndex, 0);
}

TEST(Prediction, PositionOnPathInterpolatesAndHoldsItsEnd) {
  const std::vector<PosNTime> path = {{1, {0, 0, 0}}, {2, {4, 0, 0}}, {2, {4, 0, 0}}, {3, {6, 0, 0}}};
  // The time of the first point itself gives no position. The doubled point at 2 checks that a
  // step of no duration does not spoil the interpolation.
  EXPECT_FALSE(PositionOnPath(path, 1));
  EXPECT_EQ(PositionOnPath(path, 1.5f)->x, 2);
  EXPECT_EQ(PositionOnPath(path, 2)->x, 4);
  EXPECT_EQ(PositionOnPath(path, 9)->x, 6);
}

}  // namespace
}  // namespace taviq
