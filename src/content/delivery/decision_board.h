#pragma once

#include "delivery/game_mechanics.h"

namespace taviq::content {

/// The third umpire's picture on the stadium's big screen; hidden until it is called for.
void AddDecisionBoard(GameMechanics& mechanics);

}  // namespace taviq::content
