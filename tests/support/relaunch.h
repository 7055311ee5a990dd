#pragma once

#include "drive/driver.h"

namespace taviq {

/// Quits the game and launches it again with what it had stored. That moves to a folder which `options` names from
/// then on, and which the caller removes.
void Relaunch(Driver& game, GameOptions& options);

}  // namespace taviq
