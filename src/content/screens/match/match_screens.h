#pragma once

#include "engine/scene/scene_object.h"

namespace taviq::content {

/// Builds the HUD and the screens of a match, with the shared pop-ups on top, below the screen manager's object. The
/// HUD wakes with the scene but stays unseen until it is opened.
void AddMatchScreens(SceneObject& screens);

/// The `DefaultUI` with its exit and insufficient-coins pop-ups. Call it after the scene's last screen.
void AddSharedPopUps(SceneObject& screens);

}  // namespace taviq::content
