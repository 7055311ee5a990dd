#pragma once

#include "framework/enums.h"
#include "framework/ui/ui_screen.h"

namespace taviq {

namespace ui {
class Button;
}

/// The sign-in pop-up in front of the contest: the games service or the social network, then the contest server,
/// then the screen that the caller asked for.
class SignIn : public Component {
 public:
  static constexpr const char* kGamesServiceIdKey = "gamesServiceId";
  static constexpr const char* kSocialIdKey = "socialId";

  /// Arms the pop-up, which the caller has just shown, to open `nextScreenToShow` after a sign-in. The buttons are
  /// bound once, so that one press starts one sign-in however often the pop-up was armed.
  void SignInMethod(UIScreenID nextScreenToShow);
  void OnGamesServiceClick();
  void OnLoggedIntoGamesService(bool success);
  /// Closes the pop-up at once: the network's own sign-in takes over.
  void OnSocialClick();
  void OnLoggedIntoSocial(bool success);
  void LoginToServer();
  void onLoginToServer(bool success);
  void OnClose();

  Ref<ui::Button> GamesService, Social, Close;
  UIScreenID nextScreen = UIScreenID::NONE;

 private:
  bool isBound = false;
};

/// The panel that offers a social sign-in or a skip; a sign-in also signs in to the match maker.
class SocialLaunchScreen : public Component {
 public:
  void OnClick(ui::Button& button);
  void onSocialLogin(bool result);
  /// Puts the panel away; the menu is already behind it.
  void loadMenu();

 private:
  void OnCreate() override;
};

/// A developer's panel whose buttons, by name, drive the social wrapper directly.
class SocialCommunicatorTest : public Component {
 public:
  void OnClick(ui::Button& button);

 private:
  void OnCreate() override;
};

}  // namespace taviq
