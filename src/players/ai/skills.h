#pragma once

#include "delivery/shot_types.h"

namespace taviq {

/// The rating, 0 to 100, of a cricketer who has no record yet.
inline constexpr float kDefaultRating = 60;

/// How a computer batsman's rating is shared among the three timings that come off the middle.
struct TimingShares {
  float good = 0.4f;
  float perfect = 0.2f;
  float lateButGood = 0.4f;
};

/// Built in for every difficulty above the easiest.
inline constexpr TimingShares kHardTimingShares{0.45f, 0.3f, 0.25f};

/// How well a computer batsman times the ball. What his rating lacks goes half to late shots and half to misses, and a
/// ball that would hit the stumps beats even the best of them now and then. A stroke that keeps only a share of those
/// misses meets the others late but well.
class BattingAI {
 public:
  BattingAI() { BuildStats(kDefaultRating, {}); }

  void BuildStats(float newRating, const TimingShares& shares);
  /// `roll` is 0 to 99; `missShare` 0 to 1. He is never early.
  ShotTiming TimingFor(int roll, bool isAtTheStumps = false, float missShare = 1) const;

  float rating = 0;

 private:
  // Cumulative percentages.
  float timingGood = 0;
  float timingPerfect = 0;
  float timingLateButGood = 0;
  float timingLate = 0;
};

/// The better the bowler, the slower his meters run.
struct BowlingAI {
  BowlingAI() { BuildStats(kDefaultRating); }

  void BuildStats(float newRating);

  float rating = 0;
  float speedValue = 0;  ///< Lengths of the speed meter a second.
  float swingValue = 0;  ///< Lengths of the swing meter a second.
  float wideChance = 0;
  float noBallChance = 0;
};

/// The star's rating in a story in which he has been upgraded to `level` (1 to 3); otherwise `ownRating`.
float UpgradedRating(int level, float ownRating, float oneStarLimit, float twoStarLimit);

}  // namespace taviq
