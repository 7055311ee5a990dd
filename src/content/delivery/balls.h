#pragma once

#include "delivery/game_mechanics.h"

namespace taviq::content {

/// Gives the delivery engine its match ball, the balls' looks and the show balls of the special modes.
void AddBalls(GameMechanics& mechanics);

}  // namespace taviq::content
