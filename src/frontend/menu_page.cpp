#include "frontend/menu_page.h"

#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "services/ombrel_games.h"

namespace taviq {

MenuPage::MenuPage(UIScreenID id) : UIScreen(id) {
  canGoBack = false;
  onEscape = [this] {
    if (!UIPopUpManager::IsShowing()) StepBack();
  };
}

void MenuPage::StepBack() { UIScreenManager::Instance()->GoBack(); }

void MenuPage::ShowGamesPage(Routine (OmbrelGames::*page)()) {
  if (OmbrelGames* games = OmbrelGames::Instance()) StartRoutine((games->*page)());
}

void OpenScreen(UIScreenID screen) { UIScreenManager::Instance()->GoToScreen(screen); }

bool IsSignedInToGames() { return OmbrelGames::Instance() && OmbrelGames::Instance()->IsLoggedIn(); }

void ToggleGamesSignIn() {
  if (IsSignedInToGames()) {
    OmbrelGames::Instance()->SignOut();
  } else if (OmbrelGames* games = OmbrelGames::Instance()) {
    games->Activate();
  }
}

}  // namespace taviq
