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
constexpr float kDeathShare = 0.3f, kDeathRise = 0.45f;
/// Balls a wicket that a side loses while it hits out; with fewer wickets in hand than the balls left would cost, the
/// rise is cut, down to kLeastSlog of it.
constexpr float kBallsAWicketSlogging = 4, kLeastSlog = 0.2f;
constexpr float kPowerplayShare = 0.3f, kPowerplayRise = 0.05f;
/// Balls a wicket that a limited-overs side can afford, the wickets of its tail, and how far it holds back. With
/// fewer than kTailBalls left, there is little for the tail to last, and it counts for less.
constexpr float kBallsAWicketAfforded = 22, kTailWickets = 3, kSpareWickets = 1.5f, kMostCaution = 0.3f;
constexpr float kTailBalls = 12;
/// Ratings from which a batsman is none of the tail, and at which he is all tail. On his guard the most, a tail-ender
/// keeps kGuardedBlockMisses of a block's misses and kGuardedRisk of his aggression, and plays at kGuardedStrokes of
/// the balls at the stumps that his side's caution would have him play at.
constexpr float kBatsmanRating = 55, kBowlerRating = 25, kGuardedBlockMisses = 0.4f, kGuardedRisk = 0.5f;
constexpr float kGuardedStrokes = 0.4f;
/// Runs a ball that a chase needs no more than he makes anyway; each run a ball more asks kChaseRise more.
constexpr float kParRunsABall = 1.25f, kChaseRise = 0.5f;
constexpr float kLowestAggression = 0.02f;

/// Of lofting: kLoftBase + kLoftScale * a^2. Of blocking: kBlockScale * (1 - a)^4. Of going after a ball off the
/// stumps: kLooseScale * a * (1 - a), less below kSettledAggression.
constexpr float kLoftBase = 0.02f, kLoftScale = 0.55f, kBlockScale = 0.6f, kLooseScale = 0.85f;

/// Of his misses that each stroke keeps, at no aggression and at the most. A stroke along the ground keeps
/// kGroundMisses once he plays his shots, from a test batsman's kSteadyAggression on; below it, holding back for his
/// wicket, he sees the ball on to a straight bat, down to kWatchfulGroundMisses when he risks nothing.
constexpr float kBlockMisses = 0.25f, kGroundMisses = 0.45f, kLoftMisses = 0.8f, kSlogMisses = 1.0f;
constexpr float kWatchfulGroundMisses = 0.3f, kSteadyAggression = kTestAggression;
/// Below this aggression he is still playing himself in, and keeps the loose ball on the ground the more.
constexpr float kSettledAggression = 0.25f;

/// Of a late slog at the stumps, the share that misses, at no aggression and at the most.
constexpr float kLateSlogMisses = 0.03f, kLateHardestSlogMisses = 0.45f;

}  // namespace

float Aggression(const InningsSituation& innings) {
  if (innings.inningsBalls <= 0) return kTestAggression;
  const float allotted = static_cast<float>(innings.inningsBalls);
  const float left = static_cast<float>(std::clamp(innings.ballsLeft, 0, innings.inningsBalls));
  const float done = 1 - left / allotted;
  float aggression = kLeastAggression + kOversScale / (allotted / kBallsAnOver + kOversOffset);
  // He goes harder at the end only with the wickets in hand to lose at the rate that hitting costs.
  const float wicketsToSlog = static_cast<float>(innings.wicketsInHand) / (left / kBallsAWicketSlogging + 1);
  aggression += kDeathRise * std::clamp((done - (1 - kDeathShare)) / kDeathShare, 0.0f, 1.0f) *
                std::clamp(wicketsToSlog, kLeastSlog, 1.0f);
  if (done < kPowerplayShare) aggression += kPowerplayRise;

  if (innings.runsToWin > 0 && left > 0) {
    const float asked = static_cast<float>(innings.runsToWin) / left;
    aggression += kChaseRise * (asked - kParRunsABall) / kParRunsABall;
  }
  // However steep the chase, a side that is losing its batsmen holds back.
  return std::clamp(aggression * Caution(innings), kLowestAggression, 1.0f);
}

float Caution(const InningsSituation& innings) {
  if (innings.inningsBalls <= 0) return 1;
  const float left = static_cast<float>(std::clamp(innings.ballsLeft, 0, innings.inningsBalls));
  const float wicketsNeeded = left / kBallsAWicketAfforded;
  const float tail = kTailWickets * std::min(left / kTailBalls, 1.0f);
  const float caution = (static_cast<float>(innings.wicketsInHand) - tail) / (wicketsNeeded + kSpareWickets);
  return std::clamp(caution, kMostCaution, 1.0f);
}

float TailGuard(float rating, float caution) {
  const float tail = std::clamp((kBatsmanRating - rating) / (kBatsmanRating - kBowlerRating), 0.0f, 1.0f);
  const float holdingBack = std::clamp((1 - caution) / (1 - kMostCaution), 0.0f, 1.0f);
  return tail * holdingBack;
}

float GuardedAggression(float aggression, float guard) {
  return aggression * (1 - (1 - kGuardedRisk) * std::clamp(guard, 0.0f, 1.0f));
}

float StraightBlockChance(float caution, float guard) {
  const float strokes = std::clamp(caution, 0.0f, 1.0f) * (1 - (1 - kGuardedStrokes) * std::clamp(guard, 0.0f, 1.0f));
  return 1 - strokes;
}

StrokeOdds OddsFor(float aggression) {
  const float a = std::clamp(aggression, 0.0f, 1.0f);
  const float calm = (1 - a) * (1 - a);
  // Playing himself in, he keeps even the loose ball on the ground.
  const float settled = std::min(a / kSettledAggression, 1.0f);
  return {kLoftBase + kLoftScale * a * a, kBlockScale * calm * calm, kLooseScale * a * (1 - a) * settled};
}

float MissShare(StrokeKind stroke, float aggression, float guard) {
  const float a = std::clamp(aggression, 0.0f, 1.0f);
  float share = kWatchfulGroundMisses + (kGroundMisses - kWatchfulGroundMisses) * std::min(a / kSteadyAggression, 1.0f);
  if (stroke == StrokeKind::Block)
    share = kBlockMisses * (1 - (1 - kGuardedBlockMisses) * std::clamp(guard, 0.0f, 1.0f));
  if (stroke == StrokeKind::Loft) share = kLoftMisses + (kSlogMisses - kLoftMisses) * a;
  return share;
}

float LateMissShare(StrokeKind stroke, float aggression) {
  if (stroke != StrokeKind::Loft) return 0;
  return kLateSlogMisses + (kLateHardestSlogMisses - kLateSlogMisses) * std::clamp(aggression, 0.0f, 1.0f);
}

}  // namespace taviq
