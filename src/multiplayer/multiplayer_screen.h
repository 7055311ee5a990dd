#pragma once

#include "frontend/menu_page.h"

namespace taviq {

/// The gate in front of online play: a sign-in panel until the player is signed in to the social network or the
/// games service, and the ways into online play after.
class MultiplayerScreen : public MenuPage {
 public:
  MultiplayerScreen() : MenuPage(UIScreenID::MultiplayerScreen_MainMenu) {}

  void OnClick(ui::Button& button) override;
  void SocialLoginCallback(bool signedIn);

 private:
  void OnEnable() override;
  void OnFrame() override;
  void StepBack() override;

  Ref<SceneObject> loginCheckPanel, playersListPanel;
};

/// The two elevens before an online match. The player declares himself ready here, and learns here that the opponent
/// has gone.
class OnlinePlayersUI : public MenuPage {
 public:
  OnlinePlayersUI() : MenuPage(UIScreenID::OnlinePlayersScreen) {}

  void OnClick(ui::Button& button) override;
  /// Stops the match client for good and goes back to the lobby.
  void OnOpponentQuit();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StepBack() override { LeaveLineUp(); }
  /// The player backs out: the opponent is told, and the lobby opens.
  void LeaveLineUp();
  void ShowOpponent();

  bool showPopuP = false;
  bool hasOpponentSheet = false;
  bool isLeaving = false;
};

/// Placed with the gate's list; they have no behaviour.
class MultiplayerPlayersListUI : public Component {};
class Multi_DisplayLogin : public Component {};

}  // namespace taviq
