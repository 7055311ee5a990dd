#pragma once

#include "engine/scene/scene_object.h"

namespace taviq::content {

/// The screen that lies under all others, a child of the screen manager.
inline constexpr const char* kBaseScreen = "BaseScreen";

/// The object "Resources", with the tables of pictures.
void AddResources();

/// Adds what every playing scene has: the event bus, "AudioManager", "Resources", "PlayerStats", the difficulty table,
/// and a canvas with the screen manager (and its base screen) under the pop-up manager. Returns the screen manager's
/// object, which covers the canvas: the scene's screens go below it, inactive.
SceneObject& AddCommonObjects();

}  // namespace taviq::content
