/*
 * Finds which chaser can cut off a predicted path, and where, by setting his running time to each
 * point against the ball's.
 */
#include "players/fielding/interception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace taviq {
namespace {

/// Metres: as high as a fielder can leap.
constexpr float kHighestTake = 2.7f;

}  // namespace

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

int LastPointWithin(std::span<const PosNTime> path, Vec3 centre, float radius) {
  const int last = static_cast<int>(path.size()) - 1;
  for (int i = last; i >= 0; --i) {
    if (FlatDistance(path[i].pos, centre) < radius) return i;
  }
  return last;
}

Interception FindInterception(std::span<const PosNTime> path, int limit, std::span<const Chaser> chasers,
                              float headStart) {
  Interception best{.chaser = {}, .point = limit, .backUpPoints = {}};
  for (size_t c = 0; c < chasers.size(); ++c) {
    float soonest = std::numeric_limits<float>::max();
    // This reference is good only until the next emplace_back, at the start of the next chaser's
    // turn.
    int& backUpPoint = best.backUpPoints.emplace_back(best.point);
    const float lost = std::max(headStart - chasers[c].readiness, 0.0f);
    // The bound drops with best.point, so a later chaser must reach a strictly earlier point to
    // take over.
    for (int i = 0; i < best.point; ++i) {
      if (path[i].pos.y > kHighestTake) continue;
      const float seconds = FlatDistance(chasers[c].position, path[i].pos) / chasers[c].speed;
      // With 0.3 s lost, a man 12 m away at 6 m/s needs the ball to take at least 2.3 s.
      if (seconds <= path[i].time - lost) {
        best.chaser = c;
        best.point = i;
      }
      if (seconds < soonest) {
        soonest = seconds;
        backUpPoint = i;
      }
    }
  }
  return best;
}

}  // namespace taviq
