/*
 * Sets the defaults of match screens; the base constructor runs first, so derived screens can
 * replace them.
 */
#include "hud/screens/match_screen.h"

#include "hud/screens/default_ui.h"

namespace taviq {

MatchScreen::MatchScreen(UIScreenID id) : UIScreen(id) {
  isUnscaleTimeAnimation = true;
  canGoBack = false;
  onEscape = &DefaultUI::ToggleExitPopUp;
}

}  // namespace taviq
