/*
 * Looks up the swipes listed for a grid cell; a cell outside the table gives an empty list, so no
 * shot is available there.
 */
#include "delivery/batting/playable_shots.h"

#include "engine/core/ranges.h"

namespace taviq {

std::vector<SwipeDirection> PlayableShots::GetShotsList(GridPos cell) const {
  return HasIndex(gridsList, ToInt(cell)) ? gridsList[ToInt(cell)] : std::vector<SwipeDirection>();
}

bool PlayableShots::IsShotAvailable(GridPos cell, SwipeDirection swipe) const {
  return Includes(GetShotsList(cell), swipe);
}

}  // namespace taviq
