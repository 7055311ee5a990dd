#include "content/screens/menu/menu_screens.h"

#include "content/screens/match/match_screens.h"

namespace taviq::content {

void AddMenuScreens(SceneObject& screens) { AddSharedPopUps(screens); }

}  // namespace taviq::content
