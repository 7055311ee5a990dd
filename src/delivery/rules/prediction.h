#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace taviq {

/// One point of the ball's predicted path.
struct PosNTime {
  float time = 0;  ///< Seconds since the release, shot or deflection.
  Vec3 pos{};
  bool isgrounded = false;  ///< The delivery has pitched, or the shot has landed, by this point.
};

inline constexpr int kMaxPredictedPoints = 500;
inline constexpr float kPredictionStepSeconds = 0.02f;

struct PathRequest {
  /// Decides what the first landing does: pitch, cap the hop, or just bounce.
  enum class Kind { Delivery, Shot, Loose };

  Kind kind = Kind::Loose;
  Vec3 start{};
  Vec3 velocity{};
  Vec3 pitchedVelocity{};  ///< Deliveries only.
  float friction = 0;
  float rollingFriction = 0;
};

struct PathSummary {
  int lastIndex = 0;
  std::optional<Vec3> firstLanding;  ///< Never set for a loose ball.
};

/// Runs the flight rules ahead for up to 20 s, or until the ball is slower than 1 m/s, and keeps every third step.
PathSummary PredictPath(const PathRequest& request, std::span<PosNTime> points);

/// The point before the first grounded one, if the path has any.
std::optional<Vec3> LastPointInFlight(std::span<const PosNTime> path);

/// Position at `time`, interpolated along the path and held at its end; empty before the path begins.
std::optional<Vec3> PositionOnPath(std::span<const PosNTime> path, float time);

}  // namespace taviq
