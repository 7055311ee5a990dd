#pragma once

#include "engine/core/math.h"

namespace taviq {

/// Where the ball leaves the bowler's hand, in the world. The run-ups are steered to it, and the striker judges the
/// line from it. `isFromLeft`: the bowler passes the stumps on their -x side.
constexpr Vec3 ReleasePoint(bool isFromLeft) { return {isFromLeft ? -9.77f : -7.77f, 2.084f, -10.739f}; }

}  // namespace taviq
