/*
 * Puts the game into its Loading state and, a frame later, starts the background load of the
 * requested scene. Failing that, it points the request at the main menu and loads that.
 */
#include "framework/scenes/level_load_manager.h"

#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/scenes/scene_names.h"

namespace taviq {

void LevelLoadManager::OnStart() {
  GameManager::Instance()->SetGameState(GameManager::GameState::Loading);
  StartRoutine(Load());
}

Routine LevelLoadManager::Load() {
  co_await NextFrame();
  GameManager& game = *GameManager::Instance();
  const std::optional<std::string> name = SceneName(game.sceneToLoad);
  // A value without a name and a load that is refused share the fallback below.
  if (name && scenes::LoadInBackground(*name)) co_return;

  log::Error("There is no scene to load for {}; going to the menu", EnumName(game.sceneToLoad));
  game.sceneToLoad = Scenes::MainMenu;
  game.comingToMainmenu = true;
  scenes::LoadInBackground(SceneNames::kMainMenu);
}

}  // namespace taviq
