/*
 * Decides between a stroke's two animations: the settings must allow the variant for the batsman's
 * star level, and then either a special shot or the roll brings it on.
 */
#include "players/shot_variant.h"

namespace taviq {
namespace {

/// Scoops, sweeps and the like.
bool IsSpecialShot(const Stroke& stroke) {
  using enum SwipeDirection;
  const bool isBehind = stroke.swipe == UpRight || stroke.swipe == Upleft;
  const bool isFull = stroke.length == BallLength::FULL_LENGTH;
  switch (stroke.line) {
    case BallDirection::LEG:
      return isFull && stroke.swipe == UpRight;
    case BallDirection::OFF:
      return isFull && isBehind;
    case BallDirection::STRAIGHT:
      return (isFull || stroke.length == BallLength::GOOD_LENGTH) && (isBehind || stroke.swipe == DownRight);
    default:
      return false;
  }
}

}  // namespace

// `stars` counts from zero, so 0 is checked against oneStarPlayers. Rolls divisible by 3 fail: 33
// gives the plain animation, 34 the showier one, and 66 of the 100 rolls pass.
bool PlaysShotVariant(const Stroke& stroke, int stars, bool isComputer, const ProjectConfiguration& settings,
                      int roll) {
  const bool hasTheClass = (stars == 0 && settings.oneStarPlayers) || (stars == 1 && settings.twoStarPlayers) ||
                           (stars == 2 && settings.threeStarPlayers);
  if (!hasTheClass || (isComputer && settings.gameType == GameType::Pendro)) return false;
  return (settings.specialShots && IsSpecialShot(stroke)) || roll % 3 != 0;
}

}  // namespace taviq
