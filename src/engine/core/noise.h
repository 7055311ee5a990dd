#pragma once

#include "engine/core/math.h"

namespace taviq {

/// A fixed pseudo-random number in 0..1 for each cell.
float Hash(IVec2 cell, int seed = 0);

/// Smooth noise in 0..1, round 0.5, that tiles as `uv` passes 1. It has `cells` bumps across and down, and each further
/// octave adds detail of half the size and half the strength.
float Noise(Vec2 uv, IVec2 cells, int octaves = 1, int seed = 0);

}  // namespace taviq
