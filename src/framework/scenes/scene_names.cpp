/*
 * Turns a scene value into the name to load: two values have constants, the others in range use
 * their enumerator's name.
 */
#include "framework/scenes/scene_names.h"

#include "framework/game_consts.h"

namespace taviq {

std::optional<std::string> SceneName(Scenes scene) {
  if (scene == Scenes::MainMenu) return SceneNames::kMainMenu;
  if (scene == Scenes::KeeperMode) return SceneNames::kKeepingMode;
  if (scene <= Scenes::Loading || scene >= Scenes::NONE) return std::nullopt;
  return std::string(EnumName(scene));
}

}  // namespace taviq
