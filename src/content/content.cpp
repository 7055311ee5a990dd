/*
 * Calls the registration functions of the content layer one after another, so that scenes, pages,
 * dialogs, avatars and textures can be found by name; `Game` runs it before it loads the first
 * scene.
 */
#include "content/content.h"

#include "content/minigames/drag_race_scene.h"
#include "content/minigames/trivia_scene.h"
#include "content/scenes/keeper_scene.h"
#include "content/scenes/launch_scenes.h"
#include "content/scenes/match_scene.h"
#include "content/screens/online/online_screens.h"
#include "content/screens/services/service_pages.h"
#include "content/stadium/stadium.h"

namespace taviq::content {

void RegisterContent() {
  RegisterLaunchScenes();
  RegisterMatchScenes();
  RegisterKeeperScene();
  RegisterGroundTextures();
  RegisterServicePages();
  RegisterSocialDialogs();
  RegisterAvatars();
  RegisterOnlineTemplates();
  RegisterTriviaScene();
  RegisterDragRaceScene();
}

}  // namespace taviq::content
