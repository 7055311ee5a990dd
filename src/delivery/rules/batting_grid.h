#pragma once

#include <array>

#include "delivery/shot_types.h"
#include "engine/core/math.h"
#include "framework/enums.h"

namespace taviq {

inline constexpr int kGridCells = static_cast<int>(GridPos::COUNT);

/// World positions of the batting grid's cells, in GridPos order.
using GridCells = std::array<Vec3, kGridCells>;

/// Row of a ball that passes the batsman at `height`; HEIGHT_WIDE above the grid.
BallLength LengthAt(const GridCells& cells, float height);

/// Column of a ball that passes at world `x`, named as for a right-hander.
BallDirection LineAt(const GridCells& cells, float x);

/// OUT_OF_RANGE when the ball is above or wide of the grid.
GridPos CellOf(BallLength length, BallDirection line);

/// A left-hander's off side is a right-hander's leg side.
BallDirection MirrorLine(BallDirection line);

/// World x of the guard that a batsman takes for a ball expected at `ballX`: a little towards its line, and never so
/// far that the ball is no longer off or leg of him.
float GuardX(float ballX, float stumpsX, bool isLeftHanded);

}  // namespace taviq
