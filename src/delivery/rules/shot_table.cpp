/*
 * Draws a stroke's speed and elevation from its timing, and the angles by which it strays.
 * DrawShotPower takes a base from TimedPower, then adjusts it for yorkers, steering and test
 * pitches. Equal requests can give different shots, as several timings draw random numbers.
 */
#include "delivery/rules/shot_table.h"

#include <algorithm>

#include "engine/core/random.h"

namespace taviq {
namespace {

/// A whole number from `min` up to `max` - 1.
float Draw(int min, int max) { return static_cast<float>(random::Int(min, max)); }

// A speed of 35 gives 30 to 39, the upper end being left out.
float DrawAround(int speed) { return Draw(speed - 5, speed + 5); }

ShotPower PerfectShot(const ShotRequest& request, float speed) {
  constexpr float kLoftBonus = 20;
  // Added before the thirds are told apart, so each gains it: a lofted 40 in the middle third
  // leaves at 40 + 20 + 20 = 80.
  if (request.isLofted) speed += kLoftBonus;
  switch (request.judged.third) {
    case SubDivision::LOW:
      return {speed, 25};
    case SubDivision::MID:
      return {speed + 20, request.isHitSixer ? 30.0f : 50.0f};
    case SubDivision::HIGH:
      return {speed + 5, 30};
    default:
      return {speed, 20};
  }
}

bool IsTimed(ShotTiming timing) { return timing != ShotTiming::NONE && timing != ShotTiming::MISS; }

ShotPower TimedPower(const ShotRequest& request, const BallSpeedForBatting& speeds, ShotPower previous) {
  switch (request.judged.timing) {
    case ShotTiming::EARLY:
      return {static_cast<float>(speeds.early), request.isHitSixer ? Draw(20, 40) : Draw(40, 70)};
    case ShotTiming::GOOD:
      return {DrawAround(speeds.good), 20};
    case ShotTiming::PERFECT:
      // A defensive stroke keeps `previous` here and when late but good; the early, good and late
      // cases replace its speed all the same.
      return request.isDefensive ? previous : PerfectShot(request, static_cast<float>(speeds.perfect));
    case ShotTiming::LATE_BUT_GOOD:
      return request.isDefensive ? previous : ShotPower{DrawAround(speeds.lateButGood), 25};
    case ShotTiming::LATE:
      // The draw is 0 or 1. On 0 the elevation carries over; on 1 the ball comes off at 10 to 14
      // m/s with an elevation of its own.
      if (random::Int(0, 2) == 0) return {static_cast<float>(speeds.late), previous.elevation};
      return {Draw(10, 15), request.isHitSixer ? Draw(20, 30) : Draw(45, 70)};
    default:
      return previous;
  }
}

}  // namespace

ShotPower DrawShotPower(const ShotRequest& request, const BallSpeedForBatting& speeds, ShotPower previous) {
  constexpr float kUnderAYorker = 8;  // degrees
  ShotPower shot = TimedPower(request, speeds, previous);
  // Only lowers the elevation; one already under 8 degrees stays.
  if (request.isYorker && request.isLofted && !request.isDefensive)
    shot.elevation = std::min(shot.elevation, kUnderAYorker);
  if (request.isSteered && !request.isLofted && !request.isDefensive && IsTimed(request.judged.timing))
    shot.speed *= kSteeredShare;
  if (request.isOnATestPitch && !request.isDefensive && IsTimed(request.judged.timing)) {
    const bool isDriven = !request.isLofted && request.judged.timing == ShotTiming::PERFECT;
    // Multiplies on top of the steered share: a perfect 40 steered along the ground becomes 40 *
    // 0.8 * 0.85 = 27.2.
    shot.speed *= isDriven ? kTestPitchDrivenShare : kTestPitchShare;
  }
  return shot;
}

int DrawMistimedAngle(ShotTiming timing) {
  // Early gives -90 to -11 and late 10 to 89, so the sign tells which way the ball was dragged.
  if (timing == ShotTiming::EARLY) return random::Int(-90, -10);
  return timing == ShotTiming::LATE ? random::Int(10, 90) : 0;
}

int DrawShotScatter() { return random::Int(-15, 15); }

}  // namespace taviq
