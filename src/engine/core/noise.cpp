/*
 * Mixes a cell's coordinates and a seed into a repeatable value, then blends the values at cell
 * corners into smooth noise, summed over octaves and divided by their total strength.
 */
#include "engine/core/noise.h"

namespace taviq {

float Hash(IVec2 cell, int seed) {
  uint32_t h = static_cast<uint32_t>(cell.x) * 0x8da6b343u ^ static_cast<uint32_t>(cell.y) * 0xd8163841u ^
               static_cast<uint32_t>(seed) * 0xcb1ab31fu;
  h = (h ^ (h >> 15)) * 0x2c1b3c6du;
  h = (h ^ (h >> 12)) * 0x297a2d39u;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 15)) >> 8) / (1 << 24);
}

float Noise(Vec2 uv, IVec2 cells, int octaves, int seed) {
  float sum = 0, total = 0, strength = 1;
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength /= 2) {
    const Vec2 at = glm::fract(uv) * Vec2(cells);
    const IVec2 corner(at);
    // The remainder makes tiling work: with 4 cells, corner 3 + 1 reuses 0.
    const auto value = [&](int dx, int dy) { return Hash((corner + IVec2(dx, dy)) % cells, seed + octave); };
    const float across = Smooth(at.x - static_cast<float>(corner.x));
    const float down = Smooth(at.y - static_cast<float>(corner.y));
    sum += strength * Lerp(Lerp(value(0, 0), value(1, 0), across), Lerp(value(0, 1), value(1, 1), across), down);
    total += strength;
  }
  return sum / total;
}

}  // namespace taviq
