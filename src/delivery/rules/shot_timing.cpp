/*
 * Grades a swipe by how long before the ideal moment it came, and lets a good delivery spoil a
 * perfect one. TimingWindows sets the limits, JudgeTiming places the swipe in them, and
 * OffTheMiddle may then lower the grade by a share such as PerfectShareAgainst gives. Both judging
 * steps need the same windows. The random roll is passed in, so equal arguments give equal
 * results.
 */
#include "delivery/rules/shot_timing.h"

#include <algorithm>
#include <cmath>

namespace taviq {

SwipeTimings TimingWindows(float rating, bool isHard, TimingFactors configured) {
  constexpr float kSecondsPerRatingPoint = 0.001f;
  const TimingFactors builtIn = isHard ? TimingFactors{1.5f, 2.5f} : TimingFactors{2, 3};
  // The early, late and very late limits keep their defaults whatever the rating.
  SwipeTimings windows;
  // Rating 100 gives 0.1 s, and on Hard a perfect window up to 0.15 and a good one up to 0.25. A
  // rating of 0 closes all three windows at 0.
  windows.lateButGood = rating * kSecondsPerRatingPoint;
  windows.perfect = windows.lateButGood * (configured.perfect > 0 ? configured.perfect : builtIn.perfect);
  windows.good = windows.lateButGood * (configured.good > 0 ? configured.good : builtIn.good);
  return windows;
}

float PerfectShareAgainst(BallLength length, BallDirection ownLine, bool isLongForm, bool isHard) {
  // Of what a delivery takes on Hard, the share that it leaves on Easy.
  constexpr float kEasyLeaves = 0.2f;
  constexpr float kYorker = 0.55f, kCorridor = 0.65f, kAtTheBody = 0.75f, kOutsideOff = 0.85f, kLoose = 1;
  // A test pitch and a test bowler's patience make every ball harder to hit off the middle.
  constexpr float kLongForm = 0.35f;
  const bool isStraight = ownLine == BallDirection::STRAIGHT;
  float share = kLoose;
  switch (length) {
    case BallLength::FULL_LENGTH:
      share = isStraight ? kYorker : ownLine == BallDirection::OFF ? kOutsideOff : kLoose;
      break;
    case BallLength::GOOD_LENGTH:
      share = isStraight || ownLine == BallDirection::OFF ? kCorridor : kLoose;
      break;
    case BallLength::SHORT_LENGTH:
      share = isStraight ? kAtTheBody : ownLine == BallDirection::OFF ? kOutsideOff : kLoose;
      break;
    default:
      break;
  }
  if (isLongForm) share *= kLongForm;
  // A straight yorker in a test has 0.55 * 0.35 = 0.1925 on Hard; on Easy it is 0.1925 + 0.8075 *
  // 0.2 = 0.354.
  return isHard ? share : share + (1 - share) * kEasyLeaves;
}

JudgedTiming JudgeTiming(const SwipeTimings& windows, float secondsToShot) {
  const auto within = [&](float from, float to) { return from <= secondsToShot && secondsToShot <= to; };
  // Both ends are included, so the order of the tests settles the borders: with the default
  // windows 0.3 s is early, not good. A swipe before the early window falls through to a miss.
  if (within(windows.good, windows.early)) return {ShotTiming::EARLY};
  if (within(windows.perfect, windows.good)) return {ShotTiming::GOOD};
  if (within(windows.lateButGood, windows.perfect)) {
    // Time counts down to the shot, so the low third holds the latest of the perfect swipes.
    return {ShotTiming::PERFECT, ThirdOf(windows.lateButGood, windows.perfect, secondsToShot)};
  }
  if (within(windows.late, windows.lateButGood)) return {ShotTiming::LATE_BUT_GOOD};
  // The lower end is left out: a swipe exactly at `veryLate` is a miss.
  if (windows.veryLate < secondsToShot && secondsToShot <= windows.late) return {ShotTiming::LATE};
  return {ShotTiming::MISS};
}

SubDivision ThirdOf(float min, float max, float value) {
  const float width = std::abs(max - min);
  if (value <= min + 0.33f * width) return SubDivision::LOW;
  return value <= min + 0.66f * width ? SubDivision::MID : SubDivision::HIGH;
}

JudgedTiming OffTheMiddle(JudgedTiming judged, const SwipeTimings& windows, float secondsToShot, float share,
                          float roll) {
  // With a share of 0.65 a roll of 0.6 keeps the perfect stroke and 0.65 loses it.
  if (judged.timing != ShotTiming::PERFECT || roll < share) return judged;
  const float middle = (windows.perfect + windows.lateButGood) / 2;
  // More seconds left means an earlier swipe: in a window from 0.1 to 0.2, 0.17 becomes good and
  // 0.12 late but good.
  return {secondsToShot >= middle ? ShotTiming::GOOD : ShotTiming::LATE_BUT_GOOD};
}

bool IsWellTimed(ShotTiming timing) {
  return timing == ShotTiming::GOOD || timing == ShotTiming::PERFECT || timing == ShotTiming::LATE_BUT_GOOD;
}

}  // namespace taviq
