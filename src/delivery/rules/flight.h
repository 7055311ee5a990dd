#pragma once

#include "engine/core/math.h"

/// The ball's own kinematics. Metres, seconds and degrees; y is up and a delivery travels along +z.
namespace taviq::flight {

inline constexpr Vec3 kGravity{0.0f, -9.8f, 0.0f};
inline constexpr float kBallRadius = 0.06f;     ///< Also the height of the ball's centre on the ground.
inline constexpr float kRollHopSeconds = 0.2f;  ///< Hops shorter than this are a roll.
inline constexpr float kMaxShotHop = 1.0f;      ///< Height of the hop after a shot's first landing, at most.

Vec3 PositionAt(float time, Vec3 start, Vec3 velocity);

/// Seconds until a ball at `height` that rises at `upSpeed` comes down to height 0; 0 if it never gets there.
float FallTime(float height, float upSpeed);

/// Seconds of a hop that leaves the ground at `upSpeed`.
float HopTime(float upSpeed);

/// Velocity that carries a ball from `from` to `to` in exactly `seconds`; zero when there is no time to fly.
Vec3 VelocityToReach(Vec3 from, Vec3 to, float seconds);

/// Velocity after a landing, for a segment that began with `velocity` and lasted `seconds`.
Vec3 Bounce(Vec3 velocity, float seconds, float friction);

/// `velocity` with its rise cut so that the hop peaks at kMaxShotHop at most.
Vec3 LimitHop(Vec3 velocity);

/// `direction` 0 is behind the keeper, 90 is +x, 180 is back past the bowler.
Vec3 ShotVelocity(float speed, float elevation, float direction);

/// `velocity` mirrored in a surface and scaled by `factor`. A zero `normal` only scales it.
Vec3 Rebound(Vec3 velocity, Vec3 normal, float factor);

/// A fielder throws harder from beyond the two-run and the three-run ring.
float ThrowSpeed(float distance, float doubleRadius, float tripleRadius);

/// A delivery from the wrist to the marker and on from there. Swing and spin act once, as the ball pitches.
struct Delivery {
  /// `pace` is the speed along the pitch and `swing` the sideways speed added at pitching, both in m/s.
  static Delivery Plan(Vec3 release, Vec3 marker, float pace, float swing, float friction);

  /// Seconds from pitching to the plane at `z`; negative when the ball pitches beyond it.
  float TimeFromPitchTo(float z) const;
  Vec3 PositionAfterPitching(float seconds) const;

  Vec3 marker{};
  Vec3 releaseVelocity{};
  Vec3 pitchedVelocity{};
  float timeToPitch = 0;
};

}  // namespace taviq::flight
