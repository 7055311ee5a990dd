#pragma once

#include "delivery/shot_types.h"

namespace taviq {

/// Upper ends of the timing windows, in seconds before the moment at which the shot must start.
struct SwipeTimings {
  float early = 0.5f;
  float good = 0.3f;
  float perfect = 0.2f;
  float lateButGood = 0.1f;
  float late = 0;
  float veryLate = -0.1f;
};

/// Multiples of the late-but-good window at which the perfect and the good window end.
struct TimingFactors {
  float perfect = 0;
  float good = 0;
};

/// Windows for a batsman rated 0 to 100. A factor that is not positive gives way to the difficulty's built-in one.
SwipeTimings TimingWindows(float rating, bool isHard, TimingFactors configured = {});

struct JudgedTiming {
  ShotTiming timing = ShotTiming::NONE;
  SubDivision third = SubDivision::NONE;  ///< Perfect shots only.
};

/// A swipe on the border of two windows belongs to the earlier one.
JudgedTiming JudgeTiming(const SwipeTimings& windows, float secondsToShot);

SubDivision ThirdOf(float min, float max, float value);

/// Good, perfect or late but good.
bool IsWellTimed(ShotTiming timing);

}  // namespace taviq
