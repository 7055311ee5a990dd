#pragma once

namespace taviq {
class PlayerManagement;
class SceneData;
class SceneObject;
}  // namespace taviq

namespace taviq::content {

/// Adds the batsmen, the fielding side, the umpire and the dancers under `parent`, which stands at the world's origin.
PlayerManagement& AddPlayers(SceneObject& parent);

/// Gives the scene every side's kit, and the textures of faces, shirt numbers and jackets.
void FillKits(SceneData& scene);

}  // namespace taviq::content
