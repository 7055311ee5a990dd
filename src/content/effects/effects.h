#pragma once

#include "engine/render/texture.h"

namespace taviq {
class Camera;
class SceneObject;
}  // namespace taviq

namespace taviq::content {

/// Adds the match's `ParticleManager` and all of its effects under `parent`.
void AddEffects(SceneObject& parent);
/// Places and sets up the camera that shows the FOUR and SIX effects over the match.
void AimAtEffectsStage(Camera& camera);
/// Cameras flashing all round the stands, for as long as the returned object is active. It starts inactive.
SceneObject& AddCrowdFlashes(SceneObject& parent);

/// White sprites for particles, trails and glows.
TexturePtr GlowSprite();
TexturePtr SparkSprite();

}  // namespace taviq::content
