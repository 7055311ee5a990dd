#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// What the two devices of an online match tell each other about one ball. Floats travel with a decimal point on
// every device. A field read from the other side that does not parse, is not finite or lies outside its range is
// skipped and keeps its value.
namespace taviq {

/// The bowling side's choices; -1 or zero until made.
struct BowlingAttributes {
  Vec3 markerPos{0};  ///< Where the marker was placed on the pitch, in metres; zero until placed.
  float swing = -1;   ///< The swing meter, 0..1.
  float speed = -1;   ///< The speed meter, 0..1.
  int isLeft = -1;    ///< 0 is the left side and 1 the right.
  int preset = -1;    ///< A fielding preset.

  /// Seven fields joined by '_': "0.00_0.00_0.00_-1.00_-1.00_-1_-1" when fresh.
  std::string ToText() const;
  /// Needs exactly seven fields, else nothing changes.
  void Read(std::string_view text);
};

/// The batting side's shot and the moments of its delivery; -1 or zero until played.
struct BattingAttributes {
  bool isReady = false;  ///< The ball is past the keeper, or in his gloves.
  int timing = -1;       ///< A `ShotTiming`.
  int swipe = -1;        ///< A `SwipeDirection`.
  bool connectionWithBat = false;
  int subPart = -1;         ///< A `SubDivision` of the timing.
  int ballLengthType = -1;  ///< A `BallLength`.
  int ballDirection = -1;   ///< A `BallDirection`.
  int randomFactor = -1;    ///< The variant of the stroke's animation.
  bool isloft = false;
  Vec3 position{0};  ///< Where the ball left the bat, in metres; zero until it has.
  Vec3 velocity{0};  ///< m/s
  float angle = 0;
  float batSpeed = 0;
  int startBowling = -1;  ///< 1 once the bowler's run-up has gone on for a second.
  Vec3 ballPosition{0};   ///< Where the ball left the hand.
  int isBallReleased = -1;
  float batsmanPosition = 1000;  ///< World x at the crease; 1000 until he has moved.

  static constexpr float kUnmoved = 1000;

  /// 23 fields joined by '_', the last in its shortest form.
  std::string ToText() const;
  /// Needs at least 22 fields, else nothing changes; the 23rd sets `batsmanPosition`, and any after it are ignored.
  void Read(std::string_view text);
};

/// One call of the batting side's runners, replayed on the bowling side at the same moment of the ball.
struct RunParams {
  bool isRun = false;  ///< Else it is the cancel button.
  float timer = 0;     ///< Seconds since the ball left the bat.

  /// "1_0.53"
  std::string ToText() const;
  /// Exactly two fields; a time that does not parse is 0.
  static std::optional<RunParams> Read(std::string_view text);
};

/// A number of a record as it travels: two decimals and a point.
std::string TwoDecimals(float value);

}  // namespace taviq
