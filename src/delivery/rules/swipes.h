#pragma once

#include "framework/enums.h"

namespace taviq {

/// Left and right exchanged, as for a left-handed batsman.
SwipeDirection MirrorSwipe(SwipeDirection swipe);

/// The opposite direction, as seen from behind the batsman.
SwipeDirection HalfTurnSwipe(SwipeDirection swipe);

/// Degrees about the vertical axis of a shot played with this swipe (see flight::ShotVelocity).
int ShotAngleOf(SwipeDirection swipe);

}  // namespace taviq
