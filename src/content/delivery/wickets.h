#pragma once

#include "engine/scene/scene_object.h"

namespace taviq::content {

/// Three stumps and two bails, which fly along the wicket's own +z when it is broken.
SceneObject& AddWicket(SceneObject& parent, std::string name, Vec3 position);

}  // namespace taviq::content
