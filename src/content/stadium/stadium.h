#pragma once

#include <string_view>

namespace taviq {
class SceneObject;
}

namespace taviq::content {

/// Builds the venue of a stadium scene: sky and light, stands, crowd, rope, the big screen's frame, and the outfield
/// and pitch as "Cricket_Ground_Part_1" and "Cricket_Ground_Pitch1", each with a `MeshRenderer`. Returns its root.
SceneObject& BuildStadium(std::string_view sceneName);

/// The outfield and pitch of each `GroundType`, as "Ground/<type>" and "Ground/<type>Pitch".
void RegisterGroundTextures();

}  // namespace taviq::content
