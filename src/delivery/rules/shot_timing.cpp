#include "delivery/rules/shot_timing.h"

#include <cmath>

namespace taviq {

SwipeTimings TimingWindows(float rating, bool isHard, TimingFactors configured) {
  constexpr float kSecondsPerRatingPoint = 0.001f;
  const TimingFactors builtIn = isHard ? TimingFactors{1.5f, 2.5f} : TimingFactors{2, 3};
  SwipeTimings windows;
  windows.lateButGood = rating * kSecondsPerRatingPoint;
  windows.perfect = windows.lateButGood * (configured.perfect > 0 ? configured.perfect : builtIn.perfect);
  windows.good = windows.lateButGood * (configured.good > 0 ? configured.good : builtIn.good);
  return windows;
}

JudgedTiming JudgeTiming(const SwipeTimings& windows, float secondsToShot) {
  const auto within = [&](float from, float to) { return from <= secondsToShot && secondsToShot <= to; };
  if (within(windows.good, windows.early)) return {ShotTiming::EARLY};
  if (within(windows.perfect, windows.good)) return {ShotTiming::GOOD};
  if (within(windows.lateButGood, windows.perfect)) {
    return {ShotTiming::PERFECT, ThirdOf(windows.lateButGood, windows.perfect, secondsToShot)};
  }
  if (within(windows.late, windows.lateButGood)) return {ShotTiming::LATE_BUT_GOOD};
  if (windows.veryLate < secondsToShot && secondsToShot <= windows.late) return {ShotTiming::LATE};
  return {ShotTiming::MISS};
}

SubDivision ThirdOf(float min, float max, float value) {
  const float width = std::abs(max - min);
  if (value <= min + 0.33f * width) return SubDivision::LOW;
  return value <= min + 0.66f * width ? SubDivision::MID : SubDivision::HIGH;
}

bool IsWellTimed(ShotTiming timing) {
  return timing == ShotTiming::GOOD || timing == ShotTiming::PERFECT || timing == ShotTiming::LATE_BUT_GOOD;
}

}  // namespace taviq
