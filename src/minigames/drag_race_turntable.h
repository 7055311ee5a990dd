#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

class BikesMenu;

/// Shows the bike that the drag-race menu has chosen, turning slowly; a drag turns it by hand.
class BikeTurntable : public Component {
 public:
  /// By the player's finger.
  void Turn(float degrees) { heading += degrees; }

  std::vector<Ref<SceneObject>> bikes;  ///< By index.
  Ref<BikesMenu> menu;
  float degreesPerSecond = 14;
  float heading = -20;  ///< Degrees about the vertical.

 private:
  void OnFrame() override;
};

/// Leaves the race's scene for the menu, by its button or the back key.
class DragRaceExit : public Component {
 public:
  void Leave();

 private:
  void OnFrame() override;
};

}  // namespace taviq
