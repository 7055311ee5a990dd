#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Takes the Loading scene on to the game's `sceneToLoad`, or to the menu when there is no such scene.
class LevelLoadManager : public Component {
 public:
  void OnStart() override;

 private:
  Routine Load();
};

}  // namespace taviq
