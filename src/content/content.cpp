#include "content/content.h"

#include "content/scenes/launch_scenes.h"
#include "content/scenes/match_scene.h"
#include "content/stadium/stadium.h"

namespace taviq::content {

void RegisterContent() {
  RegisterLaunchScenes();
  RegisterMatchScenes();
  RegisterGroundTextures();
}

}  // namespace taviq::content
