#pragma once

#include <string>
#include <string_view>

#include "frontend/menu_page.h"

namespace taviq {

class CustomScores;

namespace ui {
class Text;
class TextField;
}  // namespace ui

/// The way into the web contest: its status, the prize notice, the games-service sign-in, taking part and the
/// registration of a contest e-mail address, and then the high scores or the server's message for the winners. It
/// keeps the contest identity: the user name and the e-mail address registered for it.
class ContestModeUI : public MenuPage {
 public:
  static constexpr const char* prefsUserName = "l$fgF2w&yrZ";
  /// Followed by the user name.
  static constexpr const char* prefsEmail = "$";
  static constexpr const char* prefsParticipate = "d@wy!d@mxZdovhkq";
  static constexpr const char* winnerPrefs = "winnersMessage";

  ContestModeUI() : MenuPage(UIScreenID::ContestMenu) {}

  /// The contest menu that was made first; null before.
  static ContestModeUI* Instance() { return _instance; }
  /// The e-mail address registered for the stored user name; empty when there is none.
  static std::string Email();
  /// Whether the text is an e-mail address: a local part, "@" and a domain, optionally in "Name <address>".
  static bool IsValid(std::string_view text);

  /// Shows the panel that comes next for the player.
  void CheckNextState();
  /// A timed match against the clock, India against Australia, by day or by night.
  static void PlayContest();

  void OnClick(ui::Button& button) override;

  Ref<SceneObject> messagePopUP, registrationForm, loading, participateForm, winnersMessage, prizeMessage;
  std::string email;
  Ref<ui::Text> userNameEntry;
  Ref<ui::TextField> emailEntry, confirmEmailEntry;
  bool isEmailProcessing = false;
  Ref<CustomScores> contentScores;
  bool isPrizeShown = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StepBack() override;

  void ShowOnly(SceneObject* panel);
  void Register();
  static std::string GamesName();

  static inline Ref<ContestModeUI> _instance;
};

}  // namespace taviq
