#pragma once

#include "frontend/menu_page.h"

namespace taviq {

class MatchMaker;

/// The invitations that other players have sent for an online match, each with its answers. An accepted one goes on
/// in the lobby.
class MailBoxUI : public MenuPage {
 public:
  MailBoxUI() : MenuPage(UIScreenID::MailBoxScreen) {}

  void OnClick(ui::Button& button) override;
  void RefreshList();
  void DeleteAllUsers();

  Ref<SceneObject> playerTemplate;  ///< One row.

  static constexpr float kRefreshDelaySeconds = 0.5f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void StepBack() override;

  Ref<SceneObject> parentGo;
  Ref<MatchMaker> matchMaker;
  bool isPlayerScreenCalled = false;
  float timer = 0;
  float duration = 3;
};

}  // namespace taviq
