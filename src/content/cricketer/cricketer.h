#pragma once

#include "engine/scene/scene_object.h"
#include "players/kit/outfit.h"

namespace taviq {
class Animator;
}

/// The people of the game. Each builder dresses an existing, empty object with bones, meshes, a shadow and an
/// `Animator`; the caller adds the game's components. The figure stands on the object's origin and faces its +z.
namespace taviq::content {

/// The store's bats have the ids below this.
inline constexpr int kBatCount = 23;

struct Cricketer {
  /// As built he is bareheaded, in long-sleeved whites, with the ordinary face and no equipment.
  Outfit outfit;
  Animator& animator;
  SceneObject& wrist;     ///< In the palm that holds the ball, with the hidden child "Ball".
  SceneObject& leftHand;  ///< "L_Extra_J"
  SceneObject& hip;       ///< "I_R_Spline_01"
};

/// His shadow is the child "HardShadowProjector", which follows him by itself.
Cricketer BuildCricketer(SceneObject& object);
/// For the striker: the boxes tagged "Pads" and "Body", where he stands at his guard.
void AddBatsmanColliders(SceneObject& object);

/// With the parts "Body_geo", "Face_geo", "Hat_geo" and "SunGlass_geo".
Animator& BuildUmpire(SceneObject& object);
/// With the part "cheerleaders_geo". `look` picks her face.
Animator& BuildDancer(SceneObject& object, int look = 0);

}  // namespace taviq::content
