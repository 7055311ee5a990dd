#pragma once

#include <optional>
#include <span>
#include <vector>

#include "delivery/rules/prediction.h"

namespace taviq {

/// Metres between two points as seen from above.
float FlatDistance(Vec3 a, Vec3 b);

/// Index of the last point less than `radius` from `centre`; the last of all when none is, so -1 for no points.
int LastPointWithin(std::span<const PosNTime> path, Vec3 centre, float radius);

struct Chaser {
  Vec3 position{};
  float speed = 0;  ///< m/s
  /// Seconds of the head start that he does not lose: the keeper and the close catchers wait crouched, hands ready.
  float readiness = 0;
};

struct Interception {
  /// Who reaches the earliest point in time; of two, the first. Empty when nobody reaches any.
  std::optional<size_t> chaser;
  /// The point he reaches, or else the limit of the search.
  int point = 0;
  /// For every chaser, the point that he is soonest at among those he looked at: where he backs up.
  std::vector<int> backUpPoints;
};

/// Searches the points before `limit` that are low enough to take. The chasers lose `headStart` seconds to the ball,
/// less their readiness.
Interception FindInterception(std::span<const PosNTime> path, int limit, std::span<const Chaser> chasers,
                              float headStart);

}  // namespace taviq
