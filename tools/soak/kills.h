#pragma once

#include <cstdint>

#include "soak/activities.h"

namespace taviq {

enum class KillAt {
  AnyMoment,
  EndOfFrame,  ///< Offline, so that a seed always gives the same run.
};

/// Kills a game with SIGKILL `count` times, each at a random moment soon after something worth keeping has happened,
/// and starts it again on the same data. False, after a report, unless it always came back with its coins and goods
/// in agreement, and with all that the player had seen happen. The caller must not have a game of its own.
bool SurvivesKills(ActivityKind doing, KillAt moment, int count, uint64_t seed);

}  // namespace taviq
