#pragma once

#include <array>
#include <vector>

#include "delivery/rules/batting_grid.h"
#include "engine/scene/component.h"

namespace taviq {

/// Which swipes can meet a ball in each cell of the batting grid, in the batsman's own terms.
class PlayableShots : public Component {
 public:
  /// Empty for a cell outside the grid.
  std::vector<SwipeDirection> GetShotsList(GridPos cell) const;
  bool IsShotAvailable(GridPos cell, SwipeDirection swipe) const;

  /// In GridPos order. The computer never picks the last entry of a list.
  std::array<std::vector<SwipeDirection>, kGridCells> gridsList;
};

}  // namespace taviq
