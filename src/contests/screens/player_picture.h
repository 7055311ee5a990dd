#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"

namespace taviq {

class SceneObject;

/// Puts the picture at `url`, a contest player's on the social network, into the image named "playerImage" under
/// `row` once it has come, if the row is still there. A player with no picture, or one that cannot be read, gets one of
/// the drawn heads, always the same for his `playerId`. Run it on a component of the row or of its list.
Routine ShowPlayerPicture(SceneObject& row, std::string url, int32_t playerId);

}  // namespace taviq
