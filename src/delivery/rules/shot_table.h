#pragma once

#include "delivery/rules/shot_timing.h"

namespace taviq {

/// Shot speeds in m/s by timing, before a lofted shot is scaled down by the settings' bat speed.
struct BallSpeedForBatting {
  int early = 15;
  int good = 35;
  int perfect = 40;
  int lateButGood = 35;
  int late = 10;
  int veryLate = 10;
};

struct ShotPower {
  float speed = 0;      ///< m/s
  float elevation = 0;  ///< Degrees; only a lofted shot uses it.
};

inline constexpr ShotPower kDefensiveShot{5, 2};
inline constexpr int kPowerShotSpeed = 20;

struct ShotRequest {
  JudgedTiming judged;
  bool isLofted = false;
  bool isDefensive = false;
  bool isHitSixer = false;  ///< Keeps skied shots lower, so that they carry.
  /// Glanced, late-cut or swept fine along the ground: the ball goes on more at its own pace than at the bat's.
  bool isSteered = false;
  /// A full ball at the stumps: a lofted stroke cannot get under it, and it comes off flat.
  bool isYorker = false;
  /// A test match's pitch, slower, and its older, softer ball: every stroke keeps less of its pace.
  bool isOnATestPitch = false;
};

/// The share of a shot's speed that a stroke steered fine along the ground keeps.
inline constexpr float kSteeredShare = 0.8f;
/// The share of a stroke's speed that it keeps on a test pitch; a drive along the ground timed perfectly takes its pace
/// from the bat, and keeps more.
inline constexpr float kTestPitchShare = 0.7f, kTestPitchDrivenShare = 0.85f;

/// Draws the shot for a timing. What the timing leaves open is carried over from `previous`.
ShotPower DrawShotPower(const ShotRequest& request, const BallSpeedForBatting& speeds, ShotPower previous);

/// Degrees by which a person's early or late swipe drags the ball off its line; 0 for other timings.
int DrawMistimedAngle(ShotTiming timing);

/// Degrees of natural scatter that every shot has.
int DrawShotScatter();

}  // namespace taviq
