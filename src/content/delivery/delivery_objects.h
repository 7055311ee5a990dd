#pragma once

namespace taviq {
class GameMechanics;
class SceneObject;
}  // namespace taviq

namespace taviq::content {

/// Adds the delivery engine with its ball, wickets, batting grid, bowling machine and third umpire's board under
/// `parent`, which stands at the world's origin. Beside it go the places that `SceneData` looks up: "BowlingMarker",
/// "FullLength", "ShortLength" and "BowlingStumps".
GameMechanics& AddDelivery(SceneObject& parent);

}  // namespace taviq::content
