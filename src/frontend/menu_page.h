#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

class OmbrelGames;

/// A page of the menu on which the back key makes exactly one step: it closes a pop-up, or else does `StepBack`.
class MenuPage : public UIScreen {
 protected:
  explicit MenuPage(UIScreenID id);

  /// Leaves the page. One with inner views closes those first.
  virtual void StepBack();
  /// Runs a page of the games service, such as `&OmbrelGames::ShowAchievements`, if there is such a service.
  void ShowGamesPage(Routine (OmbrelGames::*page)());

  /// Shows a copy of `prefab` at the end of a list, with its buttons wired to `OnClick`.
  SceneObject& AddRow(const SceneObject& prefab, SceneObject& list, std::string name);
  static void ClearRows(SceneObject& list);
};

bool IsSignedInToGames();
/// Signs out of the games service, or else in.
void ToggleGamesSignIn();

}  // namespace taviq
