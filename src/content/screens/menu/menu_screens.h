#pragma once

#include "engine/scene/scene_object.h"

namespace taviq::content {

/// Builds the pages of the Menu scene, hidden, under its screen manager, and over them the pop-ups that they share.
void AddMenuScreens(SceneObject& screens);

}  // namespace taviq::content
