/*
 * Sorts a ball into a three-column grid of cells around the batsman and finds where he should
 * stand. LengthAt and LineAt judge height and x against the cell centres, and CellOf joins their
 * answers into one cell. The functions keep no state.
 */
#include "delivery/rules/batting_grid.h"

#include <algorithm>
#include <cmath>

namespace taviq {
namespace {

constexpr int kColumns = 3;

const Vec3& At(const GridCells& cells, GridPos cell) { return cells[static_cast<int>(cell)]; }

}  // namespace

// With row centres at 1.5, 1.0 and 0.5, a height above 1.75 is HEIGHT_WIDE, above 1.125 is short,
// and 0.5 or less is full. What remains is good length.
BallLength LengthAt(const GridCells& cells, float height) {
  const float top = At(cells, GridPos::SHORT_STRAIGHT).y;
  const float middle = At(cells, GridPos::GOOD_STRAIGHT).y;
  const float halfRow = (top - middle) / 2;
  if (height > top + halfRow) return BallLength::HEIGHT_WIDE;
  if (height > middle + halfRow / 2) return BallLength::SHORT_LENGTH;
  return height <= At(cells, GridPos::FULL_STRAIGHT).y ? BallLength::FULL_LENGTH : BallLength::GOOD_LENGTH;
}

BallDirection LineAt(const GridCells& cells, float x) {
  const float left = At(cells, GridPos::GOOD_LEFT).x;
  const float middle = At(cells, GridPos::GOOD_STRAIGHT).x;
  // The left cell must have the smaller x, or this turns negative and no line but WIDE can match.
  const float halfColumn = (middle - left) / 2;
  // Tested first because the bands overlap. With centres at -0.4, 0 and 0.4, an x of 0.25 lies in
  // the right column's band too, but counts as straight.
  if (std::abs(x - middle) <= 1.5f * halfColumn) return BallDirection::STRAIGHT;
  if (std::abs(x - left) <= halfColumn) return BallDirection::OFF;
  if (std::abs(x - At(cells, GridPos::GOOD_RIGHT).x) <= halfColumn) return BallDirection::LEG;
  return BallDirection::WIDE;
}

GridPos CellOf(BallLength length, BallDirection line) {
  const int row = static_cast<int>(length);
  const int column = static_cast<int>(line);
  if (row < 0 || row >= kGridCells / kColumns || column < 0 || column >= kColumns) return GridPos::OUT_OF_RANGE;
  // Cells are numbered row by row, so row 1 and column 2 give 5. The order of the enums must keep
  // to this.
  return static_cast<GridPos>(column + kColumns * row);
}

BallDirection MirrorLine(BallDirection line) {
  if (line == BallDirection::OFF) return BallDirection::LEG;
  return line == BallDirection::LEG ? BallDirection::OFF : line;
}

// With the stumps at 0, a right-hander facing a ball at -0.3 stands at 0.2, at -0.15 he stands at
// 0.25, and at 0 he stands at 0.3. A left-hander's figures are the mirror image.
float GuardX(float ballX, float stumpsX, bool isLeftHanded) {
  // He stands just outside his leg stump and shuffles at most a trigger step across, so that the grid, which goes with
  // him, still sees a ball outside off as outside off.
  constexpr float kReach = 0.4f, kNearestLeg = 0.2f, kFurthestLeg = 0.3f;
  if (isLeftHanded) return std::clamp(ballX - kReach, stumpsX - kFurthestLeg, stumpsX - kNearestLeg);
  return std::clamp(ballX + kReach, stumpsX + kNearestLeg, stumpsX + kFurthestLeg);
}

}  // namespace taviq
