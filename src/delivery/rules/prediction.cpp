/*
 * Steps the ball ahead in time, records samples of its path and looks positions up in them.
 * PredictPath drives a PredictedBall, whose Step moves it along the current segment until that
 * runs out and Land opens the next. The lookups expect samples in order of time.
 */
#include "delivery/rules/prediction.h"

#include <algorithm>

#include "delivery/rules/flight.h"

namespace taviq {
namespace {

// With every third step kept, this allows at most 334 samples, fewer than kMaxPredictedPoints.
constexpr int kStepLimit = 1000;
constexpr int kSampleInterval = 3;
constexpr float kRestSpeedSquared = 1;

/// The ball as the look-ahead moves it: one airborne segment after another.
struct PredictedBall {
  explicit PredictedBall(const PathRequest& request)
      : request(request),
        position(request.start),
        start(request.start),
        velocity(request.velocity),
        friction(request.friction),
        segmentSeconds(flight::FallTime(request.start.y, request.velocity.y)) {}

  void Step() {
    // A landing uses up a step of the loop but no time on the clock.
    if (segmentTime > segmentSeconds) return Land();
    position = flight::PositionAt(segmentTime, start, velocity);
    segmentTime += kPredictionStepSeconds;
    time += kPredictionStepSeconds;
  }

  void Land() {
    const bool isFirst = !hasLanded && request.kind != PathRequest::Kind::Loose;
    // This is the last position in the air, taken before the height is set to the ball's radius
    // below.
    if (isFirst) firstLanding = position;
    hasLanded |= isFirst;
    if (isFirst && request.kind == PathRequest::Kind::Delivery) {
      // The planned velocity already holds the swing and the loss at pitching, so Bounce must not
      // be applied as well.
      velocity = request.pitchedVelocity;
    } else {
      velocity = flight::Bounce(velocity, segmentTime, friction);
      if (isFirst) velocity = flight::LimitHop(velocity);
    }
    position.y = flight::kBallRadius;
    start = position;
    segmentSeconds = flight::HopTime(velocity.y);
    // The ball already stands at the segment's time 0, so the next step begins one step in.
    segmentTime = kPredictionStepSeconds;
    // 0.2 s means a rise of less than 0.98 m/s. The new friction first acts at the next landing.
    if (segmentSeconds < flight::kRollHopSeconds) friction = request.rollingFriction;
  }

  const PathRequest& request;
  Vec3 position, start, velocity;
  float friction;
  float segmentSeconds;
  float segmentTime = 0;
  float time = 0;
  Vec3 firstLanding{};
  bool hasLanded = false;
};

}  // namespace

PathSummary PredictPath(const PathRequest& request, std::span<PosNTime> points) {
  PredictedBall ball(request);
  size_t count = 0;
  for (int step = 0; step < kStepLimit && count < points.size(); ++step) {
    ball.Step();
    if (step % kSampleInterval == 0) points[count++] = {ball.time, ball.position, ball.hasLanded};
    // `velocity` is that of the segment's start, so only a landing can change this test.
    if (glm::dot(ball.velocity, ball.velocity) <= kRestSpeedSquared) break;
  }
  // An empty `points` gives a last index of -1.
  return {static_cast<int>(count) - 1, ball.hasLanded ? std::optional(ball.firstLanding) : std::nullopt};
}

std::optional<Vec3> LastPointInFlight(std::span<const PosNTime> path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i].isgrounded) return path[i - 1].pos;
  }
  return std::nullopt;
}

std::optional<Vec3> PositionOnPath(std::span<const PosNTime> path, float time) {
  const auto next = std::ranges::lower_bound(path, time, {}, &PosNTime::time);
  // Covers an empty path and a time at or before the first sample.
  if (next == path.begin()) return std::nullopt;
  const PosNTime& previous = *(next - 1);
  if (next == path.end()) return previous.pos;
  return glm::mix(previous.pos, next->pos, (time - previous.time) / (next->time - previous.time));
}

}  // namespace taviq
