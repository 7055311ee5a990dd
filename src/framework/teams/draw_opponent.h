#pragma once

#include <vector>

#include "framework/enums.h"

namespace taviq {

/// A random one of `teams` that is not `excluded`. Australia plays in place of the custom team and of an empty list,
/// and India where that would make Australia play itself.
Nation DrawOpponent(std::vector<Nation> teams, Nation excluded);

}  // namespace taviq
