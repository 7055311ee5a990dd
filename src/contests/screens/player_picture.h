#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"

namespace taviq {

class SceneObject;

/// Puts the picture at `url`, a contest player's on the social network, into the image named "playerImage" under
/// `row` once it has come, if the row is still there. The default picture stays when there is none or it cannot be
/// read; `playerId` only names the player in the log. Run it on a component of the row or of its list.
Routine ShowPlayerPicture(SceneObject& row, std::string url, int32_t playerId);

}  // namespace taviq
