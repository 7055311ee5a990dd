/*
 * Gives the menu pages a shared back key and rows cloned from a prefab, and keeps the games
 * service behind helpers that do nothing, or answer no, when there is no service.
 */
#include "frontend/menu_page.h"

#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "services/ombrel_games.h"

namespace taviq {

MenuPage::MenuPage(UIScreenID id) : UIScreen(id) {
  canGoBack = false;
  onEscape = [this] {
    // With a pop-up up, this leaves the press alone, or one press would also leave the page.
    // `StepBack` is virtual, so a derived page's own version runs.
    if (!UIPopUpManager::IsShowing()) StepBack();
  };
}

void MenuPage::StepBack() { UIScreenManager::Instance()->GoBack(); }

void MenuPage::ShowGamesPage(Routine (OmbrelGames::*page)()) {
  if (OmbrelGames* games = OmbrelGames::Instance()) StartRoutine((games->*page)());
}

SceneObject& MenuPage::AddRow(const SceneObject& prefab, SceneObject& list, std::string name) {
  SceneObject& row = prefab.Clone(&list);
  row.name = std::move(name);
  row.SetActive(true);
  // Hidden buttons are hooked too, since a page may show them only after the row is made.
  for (ui::Button* button : row.GetAllInChildren<ui::Button>(Inactive::Include)) Hook(*button);
  return row;
}

void MenuPage::ClearRows(SceneObject& list) {
  for (SceneObject* row : list.Children()) row->SetActive(false);  // they are destroyed only as the frame ends
  list.DestroyChildren();
}

bool IsSignedInToGames() { return OmbrelGames::Instance() && OmbrelGames::Instance()->IsLoggedIn(); }

void ToggleGamesSignIn() {
  if (IsSignedInToGames()) {
    OmbrelGames::Instance()->SignOut();
  } else if (OmbrelGames* games = OmbrelGames::Instance()) {
    games->Activate();
  }
}

}  // namespace taviq
