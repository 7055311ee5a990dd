/*
 * Runs the sign-in in front of the contest, a launch panel with a social sign-in or a skip, and a
 * test panel for the social wrapper. In SignIn, a button asks one service, whose successful reply
 * saves the user's id and then logs in to the contest server; only that login's success opens the
 * next screen. Replies may come late, so the callbacks hold a Ref and do nothing once the
 * component is gone.
 */
#include "contests/sign_in.h"

#include "contests/ombrel_social.h"
#include "contests/zorl_contest_manager.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/match_maker.h"
#include "services/ombrel_games.h"

namespace taviq {

// ---- SignIn

void SignIn::SignInMethod(UIScreenID nextScreenToShow) {
  // Each call replaces the target, and it is read only when the server login succeeds, so the
  // latest caller decides where the player goes.
  nextScreen = nextScreenToShow;
  // exchange returns the old flag: false on the first call, which binds, and true from then on.
  // Binding again would run each handler twice per press.
  if (!std::exchange(isBound, true)) {
    if (Close) Close->clicked.Connect(this, &SignIn::OnClose);
    if (GamesService) GamesService->clicked.Connect(this, &SignIn::OnGamesServiceClick);
    if (Social) Social->clicked.Connect(this, &SignIn::OnSocialClick);
  }
  if (GamesService) GamesService->Object().SetActive(true);
  if (Social) Social->Object().SetActive(true);
}

void SignIn::OnGamesServiceClick() {
  OmbrelGames* games = OmbrelGames::Instance();
  if (!games) return log::Warn("[SignIn] There is no games service to sign in to");
  games->Activate(
      [self = Ref<SignIn>(this)](bool success) {
        if (self) self->OnLoggedIntoGamesService(success);
      },
      false);
}

void SignIn::OnLoggedIntoGamesService(bool success) {
  if (!success) return;  // the pop-up stays for another try
  // Closing merely deactivates the object; it still exists to receive the server's reply.
  OnClose();
  SaveManager::SetString(kGamesServiceIdKey, OmbrelGames::Instance()->GetUserId());
  LoginToServer();
}

void SignIn::OnSocialClick() {
  OmbrelSocial::Instance()->CallSocialLogin([self = Ref<SignIn>(this)](bool success) {
    if (self) self->OnLoggedIntoSocial(success);
  });
  // The pop-up goes away without waiting for the outcome, so after a failed social sign-in it is
  // not there for another try, unlike with the games service.
  OnClose();
}

void SignIn::OnLoggedIntoSocial(bool success) {
  if (!success) return;
  SaveManager::SetString(kSocialIdKey, OmbrelSocial::Instance()->GetSocialId());
  LoginToServer();
}

void SignIn::LoginToServer() {
  ZorlContestManager::Instance()->Login(
      [self = Ref<SignIn>(this)](bool success, const ZorlContestManager::UserData&) {
        if (self) self->onLoginToServer(success);
      },
      false);
}

void SignIn::onLoginToServer(bool success) {
  if (!success) return;  // the contest manager has said what went wrong
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->GoToScreen(nextScreen, true);
}

void SignIn::OnClose() { Object().SetActive(false); }

// ---- SocialLaunchScreen

void SocialLaunchScreen::OnCreate() {
  for (const char* name : {"Social", "SkipBtn"}) {
    // The search includes inactive children, and a name that is missing or has no button is
    // skipped.
    SceneObject* child = Object().Find(name, Inactive::Include);
    if (auto* button = child ? child->Get<ui::Button>() : nullptr)
      button->clicked.Connect(this, [this, button] { OnClick(*button); });
  }
}

void SocialLaunchScreen::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  // Without a social service this test fails and the press falls to the branch below, where it
  // acts as a skip.
  if (name == "Social" && OmbrelSocial::Instance()) {
    OmbrelSocial::Instance()->CallSocialLogin([self = Ref<SocialLaunchScreen>(this)](bool result) {
      if (self) self->onSocialLogin(result);
    });
  } else if (name == "Social" || name == "SkipBtn") {
    loadMenu();
  }
}

// The panel closes whatever the result; a failed sign-in just leaves the match maker's state
// alone.
void SocialLaunchScreen::onSocialLogin(bool result) {
  if (result && MatchMaker::Instance()) MatchMaker::Instance()->SetCurrentState(MatchMaker::MMState::MMLOGIN);
  loadMenu();
}

void SocialLaunchScreen::loadMenu() { Object().SetActive(false); }

// ---- SocialCommunicatorTest

void SocialCommunicatorTest::OnCreate() {
  log::Debug("[SocialCommunicatorTest] Ready");
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
}

// The object names of the buttons are the commands, so renaming one in the scene disconnects it.
// Other names do nothing.
void SocialCommunicatorTest::OnClick(ui::Button& button) {
  SocialManager& social = *SocialManager::Instance();
  const std::string& name = button.Object().name;
  if (name == "SOCIAL_INIT") {
    social.Init();
  } else if (name == "SOCIAL_LOGIN") {
    social.Login(SocialManager::LoginType::ReadPermissions);
  } else if (name == "SOCIAL_LOGIN_PUBLISH") {
    social.Login(SocialManager::LoginType::PublishPermissions);
  } else if (name == "SOCIAL_LOGOUT") {
    social.Logout();
  } else if (name == "SOCIAL_REQUESTS") {
    social.GetRequests();
  }
}

}  // namespace taviq
