#pragma once

#include "engine/render/texture.h"

namespace taviq {
class SceneObject;
}

namespace taviq::content {

/// Adds the match's `ParticleManager` and all of its effects under `parent`.
void AddEffects(SceneObject& parent);

/// White sprites for particles, trails and glows.
TexturePtr GlowSprite();
TexturePtr SparkSprite();

}  // namespace taviq::content
