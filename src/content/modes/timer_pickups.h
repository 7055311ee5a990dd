#pragma once

#include "engine/scene/scene_object.h"

namespace taviq::content {

/// The timer mode's golden stars, which hang over the bowler's half of the field where a lofted shot can hit them.
SceneObject& AddTimerPickups(SceneObject* parent);

}  // namespace taviq::content
