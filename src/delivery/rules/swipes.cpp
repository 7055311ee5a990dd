/*
 * Answers questions about a swipe (its mirror image, its opposite and its shot angle) from one
 * table that RowOf searches.
 */
#include "delivery/rules/swipes.h"

#include <array>

namespace taviq {
namespace {

using enum SwipeDirection;

struct SwipeRow {
  SwipeDirection swipe, mirror, halfTurn;
  int shotAngle;
};

// Mirroring or half-turning twice leads back to the first swipe, so a changed row needs its
// partner changed too.
constexpr std::array<SwipeRow, 8> kSwipes = {{
    {Up, Up, Down, 180},
    {Right, Left, Left, 90},
    {Down, Down, Up, 180},
    {Left, Right, Right, -90},
    {UpRight, Upleft, DownLeft, 45},
    {Upleft, UpRight, DownRight, -45},
    {DownRight, DownLeft, Upleft, 135},
    {DownLeft, DownRight, UpRight, -135},
}};

SwipeRow RowOf(SwipeDirection swipe) {
  for (const SwipeRow& row : kSwipes) {
    if (row.swipe == swipe) return row;
  }
  // None has no row and ends here.
  return {None, None, None, 0};
}

}  // namespace

SwipeDirection MirrorSwipe(SwipeDirection swipe) { return RowOf(swipe).mirror; }

SwipeDirection HalfTurnSwipe(SwipeDirection swipe) { return RowOf(swipe).halfTurn; }

int ShotAngleOf(SwipeDirection swipe) { return RowOf(swipe).shotAngle; }

}  // namespace taviq
