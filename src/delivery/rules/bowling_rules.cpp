/*
 * Answers questions about a bowler and his ball: his class, his arm and side, the range of his
 * speed and swing, and whether a ball is wide. No function keeps state. Both wide checks measure
 * through TowardsLeg, which gives left- and right-handers one signed distance, so neither has to
 * ask about handedness itself.
 */
#include "delivery/rules/bowling_rules.h"

#include <algorithm>
#include <array>

namespace taviq {
namespace {

constexpr float kLegSideMargin = 0.2f;  // m beyond the middle stump.

/// Metres from `originX` towards the batsman's leg side.
float TowardsLeg(const BallLine& line, float originX) {
  return line.isLeftHanded ? originX - line.ballX : line.ballX - originX;
}

}  // namespace

BowlerClass ClassOf(BowlingStyle style) {
  using enum BowlingStyle;
  if (style == RightArmMediumPace || style == LeftArmMediumPace) return BowlerClass::MediumPace;
  return style == RightArmPace || style == LeftArmPace ? BowlerClass::Pace : BowlerClass::Spin;
}

bool IsShownLeftArmed(BowlingStyle style) {
  return style == BowlingStyle::LeftArmPace || style == BowlingStyle::LeftArmMediumPace;
}

bool IsOverTheWicket(bool fromTheLeft, bool isLeftArmed) { return fromTheLeft != isLeftArmed; }

float SpinFactor(BowlerClass bowler, bool isSpecialMode) {
  if (bowler == BowlerClass::Spin) return isSpecialMode ? 3 : 6;
  return bowler == BowlerClass::Pace ? 1.2f : 2;
}

ValueRange CapSpeedByStars(ValueRange speeds, int stars) {
  constexpr std::array kShareByStars = {0.4f, 0.6f, 1.0f};
  // The clamp keeps the index inside the table. For speeds 20 to 30, `stars` 0 gives a top of 20 +
  // 10 * 0.4 = 24.
  return {speeds.min, speeds.At(kShareByStars[std::clamp(stars, 0, 2)])};
}

ValueRange SwingMeterRange(BowlingStyle style, bool isComputer) {
  using enum BowlingStyle;
  if (style == RightArmLegSpin || style == LeftArmLegSpin) return {0, isComputer ? 0 : 0.5f};
  if (style == RightArmOffSpin || style == LeftArmOffSpin) return {isComputer ? 1 : 0.5f, 1};
  return {0, 1};
}

bool IsOffSideWide(const BallLine& line) { return -TowardsLeg(line, line.stumpsX) > line.wideDistance; }

bool IsLegSideWide(const BallLine& line, float batsmanX, bool isLongForm) {
  const float margin = isLongForm ? std::max(kLegSideMargin, line.wideDistance) : kLegSideMargin;
  // Both tests must hold: a ball beyond the margin is no wide if the batsman stands level with it
  // or further to leg.
  return TowardsLeg(line, batsmanX) > 0 && TowardsLeg(line, line.stumpsX) > margin;
}

}  // namespace taviq
