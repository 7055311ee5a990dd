#pragma once

#include "delivery/shot_types.h"
#include "framework/enums.h"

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

/// The share of perfectly timed strokes that a bowler's delivery lets off the middle of the bat, by where it passes the
/// striker, in his own terms: a yorker at the stumps, a good length on or outside off and a bouncer at the body do a
/// little and find the edge of the bat more often than a ball on the pads or a loose one wide of off, and every ball
/// of a test match more than in the shorter game. On Easy the bowlers' deliveries do less.
float PerfectShareAgainst(BallLength length, BallDirection ownLine, bool isLongForm, bool isHard);

struct JudgedTiming {
  ShotTiming timing = ShotTiming::NONE;
  SubDivision third = SubDivision::NONE;  ///< Perfect shots only.
};

/// A swipe on the border of two windows belongs to the earlier one.
JudgedTiming JudgeTiming(const SwipeTimings& windows, float secondsToShot);

SubDivision ThirdOf(float min, float max, float value);

/// A perfect stroke that the ball beat off the middle, when `roll` (0 to 1) is not below `share`: good timing if it
/// was played before the middle of the perfect window, late but good after it.
JudgedTiming OffTheMiddle(JudgedTiming judged, const SwipeTimings& windows, float secondsToShot, float share,
                          float roll);

/// Good, perfect or late but good.
bool IsWellTimed(ShotTiming timing);

}  // namespace taviq
