/*
 * Turns a rating into numbers that can be rolled against. For a batsman, BuildStats lays
 * cumulative percentage bands end to end and TimingFor finds the band a roll falls in, so the
 * bands must be built first. A bowler's meters and error chances come from how far his rating
 * falls short of 100.
 */
#include "players/ai/skills.h"

#include <algorithm>

#include "delivery/rules/bowling_rules.h"

namespace taviq {
namespace {

constexpr float kBestRating = 100;
constexpr ValueRange kSpeedMeterRates{0.3f, 1.2f};
constexpr ValueRange kSwingMeterRates{0.5f, 3.0f};

}  // namespace

void BattingAI::BuildStats(float newRating, const TimingShares& shares) {
  rating = std::clamp(newRating, 0.0f, kBestRating);
  timingGood = rating * shares.good;
  timingPerfect = timingGood + rating * shares.perfect;
  timingLateButGood = timingPerfect + rating * shares.lateButGood;
  // Rating 60 with the default shares gives bounds of 24, 36, 60 and 80, leaving rolls from 80 up
  // as misses.
  timingLate = timingLateButGood + (kBestRating - rating) / 2;
}

ShotTiming BattingAI::TimingFor(int roll, bool isAtTheStumps, float missShare) const {
  // Percent of straight balls that beat the best batsman, and of his rating's lack that adds to it.
  constexpr float kBeatenByStraight = 3, kLackBeatenByStraight = 0.07f;
  const auto percent = static_cast<float>(roll);
  const float beaten = isAtTheStumps ? kBeatenByStraight + kLackBeatenByStraight * (kBestRating - rating) : 0;
  // The larger of the two miss shares applies, not their sum: rating 60 at the stumps misses 20,
  // not 25.8, while rating 100 still misses 3.
  const float misses = kBestRating - std::min(timingLate, kBestRating - beaten);
  if (percent >= kBestRating - misses * std::clamp(missShare, 0.0f, 1.0f)) return ShotTiming::MISS;
  // Misses that the stroke does not keep land here: with 20 misses and a share of 0.45, rolls 80
  // to 90 are late but good and 91 up miss.
  if (percent >= kBestRating - misses) return ShotTiming::LATE_BUT_GOOD;
  if (percent < timingGood) return ShotTiming::GOOD;
  if (percent < timingPerfect) return ShotTiming::PERFECT;
  if (percent < timingLateButGood) return ShotTiming::LATE_BUT_GOOD;
  return percent < timingLate ? ShotTiming::LATE : ShotTiming::MISS;
}

void BowlingAI::BuildStats(float newRating) {
  rating = std::clamp(newRating, 0.0f, kBestRating);
  const float lack = (kBestRating - rating) / kBestRating;
  speedValue = kSpeedMeterRates.At(lack);
  swingValue = kSwingMeterRates.At(lack);
  wideChance = lack / 4;
  noBallChance = lack / 2;
}

float UpgradedRating(int level, float ownRating, float oneStarLimit, float twoStarLimit) {
  switch (level) {
    case 1:
      return oneStarLimit - oneStarLimit / 3;
    case 2:
      return twoStarLimit - (twoStarLimit - oneStarLimit) / 2;
    case 3:
      // Limits of 60 and 80 give 40, 70 and 81 for levels 1 to 3.
      return twoStarLimit + 1;
    default:
      return ownRating;
  }
}

}  // namespace taviq
