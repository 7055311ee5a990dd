#include "delivery/rules/edge.h"

#include <algorithm>
#include <cmath>

#include "delivery/rules/flight.h"

namespace taviq {
namespace {

/// Chances of an edge in a shorter match and in a test: of the strokes that a ball would beat altogether, outside off
/// and at the stumps, and of those played late, and of those timed well. In the shorter game most of the straight balls
/// that beat the bat go on to the pad or the stumps, its batsmen playing across the line; a test batsman plays straight
/// in the corridor and finds the edge more often than not, and leaves more of those wide of off.
struct EdgeChances {
  float beatenOutsideOff, beatenAtTheStumps, playedLate, timedWell;
};
constexpr EdgeChances kShorterMatch{0.3f, 0.12f, 0.02f, 0.002f}, kTestMatch{0.35f, 0.6f, 0.02f, 0.002f};
/// A short ball outside off edges only to the cut, and less often than one on a length.
constexpr float kShortOutsideOff = 0.5f;
/// What the stroke does to the chance: a block is played under the eyes, a loft across the line.
constexpr float kBlockShare = 0.5f, kLoftShare = 1.3f;
constexpr float kMostLikely = 0.8f;

/// Degrees off the line of the ball, from the thinnest edge to the thickest.
constexpr float kFinestDegrees = 10, kSquarestDegrees = 50;
/// Of the ball's pace along the ground that a thin and a thick edge keep.
constexpr float kThinKeeps = 0.9f, kThickKeeps = 0.5f;
/// Degrees above the ground, from an edge that leaves the bat flat to one that flies.
constexpr float kLowestDegrees = 0, kHighestDegrees = 22;

}  // namespace

float EdgeChance(const EdgeSituation& at) {
  const bool isOnALength = at.length == BallLength::GOOD_LENGTH || at.length == BallLength::FULL_LENGTH;
  const bool isOutsideOff = at.ownLine == BallDirection::OFF;
  float share = 0;
  if (isOnALength && (isOutsideOff || at.ownLine == BallDirection::STRAIGHT)) {
    share = 1;
  } else if (at.length == BallLength::SHORT_LENGTH && isOutsideOff && !at.isBlock) {
    share = kShortOutsideOff;
  }
  if (share == 0) return 0;

  const EdgeChances& of = at.isLongForm ? kTestMatch : kShorterMatch;
  float chance = of.timedWell;
  if (at.timing == ShotTiming::MISS) {
    chance = isOutsideOff ? of.beatenOutsideOff : of.beatenAtTheStumps;
  } else if (at.timing == ShotTiming::LATE) {
    chance = of.playedLate;
  }
  chance *= share;
  if (at.isBlock) chance *= kBlockShare;
  if (at.isLofted) chance *= kLoftShare;
  return std::clamp(chance, 0.0f, kMostLikely);
}

Vec3 EdgeVelocity(Vec3 delivery, bool isLeftHanded, float thickness, float lift) {
  const float thick = std::clamp(thickness, 0.0f, 1.0f);
  const float up = std::clamp(lift, 0.0f, 1.0f);
  const float pace = std::hypot(delivery.x, delivery.z);
  const float along = glm::degrees(std::atan2(delivery.x, delivery.z));
  // Thin edges are the commoner: the ball only just finds the bat.
  const float offTheLine = kFinestDegrees + (kSquarestDegrees - kFinestDegrees) * thick * thick;
  const float towardsOff = isLeftHanded ? offTheLine : -offTheLine;
  const float keeps = kThinKeeps + (kThickKeeps - kThinKeeps) * thick;
  const float elevation = kLowestDegrees + (kHighestDegrees - kLowestDegrees) * up;
  return flight::ShotVelocity(pace * keeps, elevation, along + towardsOff);
}

}  // namespace taviq
