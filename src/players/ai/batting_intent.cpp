#include "players/ai/batting_intent.h"

#include <algorithm>

namespace taviq {
namespace {

constexpr float kBallsAnOver = 6;
/// A test batsman plays each ball on its merits.
constexpr float kTestAggression = 0.12f;
/// Of an innings of N overs: kLeastAggression + kOversScale / (N + kOversOffset), so that 3 overs start near 0.32,
/// 20 near 0.23 and 50 near 0.19.
constexpr float kLeastAggression = 0.15f, kOversScale = 2.5f, kOversOffset = 12;
/// The last share of an innings, in which its aggression climbs by up to kDeathRise; and the first, with the field
/// up, which adds kPowerplayRise.
constexpr float kDeathShare = 0.3f, kDeathRise = 0.6f;
constexpr float kPowerplayShare = 0.3f, kPowerplayRise = 0.05f;
/// Balls a wicket that a limited-overs side can afford. The last kTailWickets are the bowlers', who cannot bat out
/// the overs: with fewer of the batsmen's wickets in hand than the overs left would cost and one to spare, he holds
/// back, down to kMostCaution of his aggression.
constexpr float kBallsAWicketAfforded = 20, kTailWickets = 3, kSpareWickets = 1, kMostCaution = 0.3f;
/// Runs a ball that a chase needs no more than he makes anyway; each run a ball more asks kChaseRise more.
constexpr float kParRunsABall = 1.25f, kChaseRise = 0.5f;
constexpr float kLowestAggression = 0.02f;

/// Of lofting: kLoftBase + kLoftScale * a^2. Of blocking: kBlockScale * (1 - a)^4. Of going after a ball off the
/// stumps: kLooseScale * a * (1 - a).
constexpr float kLoftBase = 0.02f, kLoftScale = 0.55f, kBlockScale = 0.6f, kLooseScale = 0.85f;

/// Of his misses that each stroke keeps, at no aggression and at the most.
constexpr float kBlockMisses = 0.3f, kGroundMisses = 0.45f, kLoftMisses = 0.8f, kSlogMisses = 1.0f;

/// Of a late slog at the stumps, the share that misses, at no aggression and at the most.
constexpr float kLateSlogMisses = 0.05f, kLateHardestSlogMisses = 0.6f;

}  // namespace

float Aggression(const InningsSituation& innings) {
  if (innings.inningsBalls <= 0) return kTestAggression;
  const float allotted = static_cast<float>(innings.inningsBalls);
  const float left = static_cast<float>(std::clamp(innings.ballsLeft, 0, innings.inningsBalls));
  const float done = 1 - left / allotted;
  float aggression = kLeastAggression + kOversScale / (allotted / kBallsAnOver + kOversOffset);
  aggression += kDeathRise * std::clamp((done - (1 - kDeathShare)) / kDeathShare, 0.0f, 1.0f);
  if (done < kPowerplayShare) aggression += kPowerplayRise;

  const float wicketsNeeded = left / kBallsAWicketAfforded;
  const float caution = (static_cast<float>(innings.wicketsInHand) - kTailWickets) / (wicketsNeeded + kSpareWickets);
  aggression *= std::clamp(caution, kMostCaution, 1.0f);

  if (innings.runsToWin > 0 && left > 0) {
    const float asked = static_cast<float>(innings.runsToWin) / left;
    aggression += kChaseRise * (asked - kParRunsABall) / kParRunsABall;
  }
  return std::clamp(aggression, kLowestAggression, 1.0f);
}

StrokeOdds OddsFor(float aggression) {
  const float a = std::clamp(aggression, 0.0f, 1.0f);
  const float calm = (1 - a) * (1 - a);
  return {kLoftBase + kLoftScale * a * a, kBlockScale * calm * calm, kLooseScale * a * (1 - a)};
}

float MissShare(StrokeKind stroke, float aggression) {
  const float a = std::clamp(aggression, 0.0f, 1.0f);
  float share = kGroundMisses;
  if (stroke == StrokeKind::Block) share = kBlockMisses;
  if (stroke == StrokeKind::Loft) share = kLoftMisses + (kSlogMisses - kLoftMisses) * a;
  return share;
}

float LateMissShare(StrokeKind stroke, float aggression) {
  if (stroke != StrokeKind::Loft) return 0;
  return kLateSlogMisses + (kLateHardestSlogMisses - kLateSlogMisses) * std::clamp(aggression, 0.0f, 1.0f);
}

}  // namespace taviq
