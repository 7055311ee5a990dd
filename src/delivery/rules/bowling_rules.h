#pragma once

#include "framework/enums.h"

namespace taviq {

/// The speed meter's red zone: stopping above it oversteps the crease.
inline constexpr float kNoBallMeterValue = 0.72f;

struct ValueRange {
  float min = 0;
  float max = 0;

  float At(float fraction) const { return min + (max - min) * fraction; }
};

enum class BowlerClass { MediumPace, Pace, Spin };

BowlerClass ClassOf(BowlingStyle style);

/// Whether the figure bowls with his left arm; spinners of either arm are shown with the right.
bool IsShownLeftArmed(BowlingStyle style);

/// The bowler's side of the stumps as he runs in, as the game names it: `fromTheLeft` with the stumps on his right.
/// It is over the wicket when his bowling arm is the one next to the stumps.
bool IsOverTheWicket(bool fromTheLeft, bool isLeftArmed);

/// Sideways m/s added at pitching for the whole width of the swing meter.
float SpinFactor(BowlerClass bowler, bool isSpecialMode);

/// Only a three-star bowler (`stars` 2) reaches the top of his class's speeds.
ValueRange CapSpeedByStars(ValueRange speeds, int stars);

/// A spinner turns the ball one way only, and the computer's always as far as he can.
ValueRange SwingMeterRange(BowlingStyle style, bool isComputer);

/// Where a ball passes the stumps. All values are world x; the pitch lies wholly at negative x.
struct BallLine {
  float ballX = 0;
  float stumpsX = 0;
  float wideDistance = 0;
  bool isLeftHanded = false;
};

bool IsOffSideWide(const BallLine& line);

/// Behind the batsman's legs. In the long form of the game the ball must also be beyond the wide line.
bool IsLegSideWide(const BallLine& line, float batsmanX, bool isLongForm);

}  // namespace taviq
