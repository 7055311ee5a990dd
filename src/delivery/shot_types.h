#pragma once

namespace taviq {

enum class ShotType { GROUNDED, LOFT };

enum class ShotTiming { NONE, EARLY, GOOD, PERFECT, LATE_BUT_GOOD, LATE, MISS };

/// A third of the perfect window; HIGH is the earliest.
enum class SubDivision { NONE, LOW, MID, HIGH };

/// A cell of the batting grid: column + 3 x row.
enum class GridPos {
  OUT_OF_RANGE = -1,
  SHORT_LEFT,
  SHORT_STRAIGHT,
  SHORT_RIGHT,
  GOOD_LEFT,
  GOOD_STRAIGHT,
  GOOD_RIGHT,
  FULL_LEFT,
  FULL_STRAIGHT,
  FULL_RIGHT,
  COUNT
};

}  // namespace taviq
