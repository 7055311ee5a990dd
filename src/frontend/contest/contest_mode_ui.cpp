/*
 * Leads the player through the steps before the contest's scores: prize, sign-in, consent, e-mail,
 * then the winners' message or the score screen. CheckNextState decides the step from the contest
 * status, the login and the saved preferences, and shows its panel through ShowOnly. OnFrame looks
 * at which panel is active to know what to wait for, and calls CheckNextState again once that has
 * happened. The e-mail is stored under a key that contains the user name, so the name has to be
 * saved before the address is read or written.
 */
#include "frontend/contest/contest_mode_ui.h"

#include "contests/custom_scores.h"
#include "data/save_manager.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using Status = CustomScores::ContestStatus;

constexpr const char* kNoInternet = "NO INTERNET CONNECTION.";
constexpr const char* kCompleted = "THANK YOU FOR PLAYING! KESTOVA GAMES CONTEST MODE IS COMPLETED";
constexpr const char* kComingSoon = "KESTOVA GAMES CONTEST COMING SOON";
constexpr int kContestOvers = 100;

bool IsLocalCharacter(char c) {
  // The cast matters because std::isalnum is undefined for negative values, which a plain char can
  // hold outside ASCII.
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string_view::npos;
}

bool IsShown(const SceneObject* panel) { return panel && panel->ActiveSelf(); }

bool IsDomainCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

}  // namespace

void ContestModeUI::OnCreate() {
  // The first screen created stays the instance; a later one does not replace it.
  if (!_instance) _instance = this;
  MenuPage::OnCreate();
  messagePopUP = Find("MessagePopUp");
  registrationForm = Find("RegistrationForm");
  loading = Find("Loading");
  participateForm = Find("ParticipateForm");
  winnersMessage = Find("WinnerPopup");
  prizeMessage = Find("PrizePopP");
  userNameEntry = Find<ui::Text>("userNameField");
  emailEntry = Find<ui::TextField>("emailField");
  confirmEmailEntry = Find<ui::TextField>("confirmEmailField");
  for (ui::TextField* field : {emailEntry.Get(), confirmEmailEntry.Get()})
    if (field) field->content = ui::TextField::Content::Email;
  // Called for its side effect, which is to copy the saved address into the email field of the
  // instance.
  if (!SaveManager::GetString(prefsUserName).empty()) Email();
  // Inactive objects are searched too, as the component may sit on a screen that is not open.
  contentScores = UIScreenManager::Instance()->Object().GetInChildren<CustomScores>(Inactive::Include);
}

std::string ContestModeUI::Email() {
  // The prefix is followed by the user name, so each name on this device has an address of its
  // own.
  std::string found = SaveManager::GetString(prefsEmail + SaveManager::GetString(prefsUserName));
  if (_instance) _instance->email = found;
  return found;
}

// Checks the form of an address, not whether it exists. A display name is cut off first: in "Name
// <x>" the '<' is at 5 of 8 characters, so 8 - 5 - 2 = 1 character is kept.
bool ContestModeUI::IsValid(std::string_view text) {
  std::string address = Trim(text);
  // "Name <address>"
  if (const size_t open = address.rfind('<'); open != std::string::npos && address.ends_with('>'))
    address = address.substr(open + 1, address.size() - open - 2);
  const size_t at = address.find('@');
  // There must be exactly one '@', with something before it.
  if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
  const std::string_view local = std::string_view(address).substr(0, at);
  const std::string_view domain = std::string_view(address).substr(at + 1);
  // Emptiness is tested first, because front() and back() are undefined on an empty view. The
  // local part needs no such test, since at is above 0 here.
  if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string_view::npos)
    return false;
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return false;
  return std::ranges::all_of(local, IsLocalCharacter) && std::ranges::all_of(domain, IsDomainCharacter);
}

void ContestModeUI::OnEnable() {
  onEscape = [] { OpenScreen(UIScreenID::MainMenu); };
  if (!contentScores) return ShowOnly(winnersMessage), WriteText(winnersMessage.Get(), "ServerMsg", kNoInternet);
  switch (contentScores->currentStatus) {
    case Status::NONE:
      ShowOnly(loading);
      // From here OnFrame takes over and goes on as soon as the status is anything but LOADING.
      contentScores->GetContestInfo();
      return;
    case Status::LOADING:
      // A request is on its way already: wait for it with the loading panel.
      return ShowOnly(loading);
    default:
      // The answer to an earlier request is used again, without a new one.
      return CheckNextState();
  }
}

void ContestModeUI::OnDisable() {
  // Lets the prize appear again on the next visit.
  isPrizeShown = false;
  onEscape = {};
}

void ContestModeUI::StepBack() { OpenScreen(UIScreenID::MainMenu); }

void ContestModeUI::OnFrame() {
  MenuPage::OnFrame();
  if (IsShown(messagePopUP)) {
    if (OmbrelGames::Instance() && OmbrelGames::Instance()->IsLoggedIn()) {
      // Saved first, since CheckNextState looks up the address under this name.
      SaveManager::SetString(prefsUserName, GamesName());
      CheckNextState();
    }
  } else if (IsShown(loading)) {
    if (contentScores && contentScores->currentStatus != Status::LOADING) {
      SetActive(loading, false);
      CheckNextState();
    }
  } else if (IsShown(prizeMessage) && input::Primary().pressed) {
    // A press anywhere closes the prize. isPrizeShown is already true, so this moves on to the
    // next step.
    CheckNextState();
  }
}

// Passing null hides whichever panels were found.
void ContestModeUI::ShowOnly(SceneObject* panel) {
  for (SceneObject* each : {messagePopUP.Get(), registrationForm.Get(), loading.Get(), participateForm.Get(),
                            winnersMessage.Get(), prizeMessage.Get()})
    SetActive(each, each == panel);
}

std::string ContestModeUI::GamesName() {
  return OmbrelGames::Instance() ? OmbrelGames::Instance()->GetUserDisplayName() : "";
}

void ContestModeUI::CheckNextState() {
  // Without a score component the status is NONE, so the AVAILABLE branch may use contentScores
  // without testing it.
  const Status status = contentScores ? contentScores->currentStatus : Status::NONE;
  if (status == Status::AVAILABLE) {
    // The tests stand in the order of the steps, and a settled step is passed over: a signed-in
    // player who has agreed and has an address goes from the prize straight to the message or the
    // scores.
    if (!isPrizeShown) {
      ShowOnly(prizeMessage);
      isPrizeShown = true;
    } else if (!OmbrelGames::Instance() || !OmbrelGames::Instance()->IsLoggedIn()) {
      ShowOnly(messagePopUP);
    } else if (SaveManager::GetInt(prefsParticipate, 0) == 0) {
      ShowOnly(participateForm);
    } else if (Email().empty()) {
      ShowOnly(registrationForm);
      SaveManager::SetString(prefsUserName, GamesName());
      ui::SetText(userNameEntry, GamesName());
      isEmailProcessing = true;
    } else if (contentScores->winnerMessage.empty() || contentScores->winnerMessage == " ") {
      ShowOnly(nullptr);
      OpenScreen(UIScreenID::ContestHighScores);
    } else {
      ShowOnly(winnersMessage);
      WriteText(winnersMessage.Get(), "ServerMsg", contentScores->winnerMessage);
    }
    return;
  }
  if (status == Status::LOADING) return ShowOnly(loading);
  ShowOnly(winnersMessage);
  // Whatever is left, NONE included, is reported as a missing connection.
  WriteText(winnersMessage.Get(), "ServerMsg",
            status == Status::CLOSED       ? kCompleted
            : status == Status::COMINGSOON ? kComingSoon
                                           : kNoInternet);
}

void ContestModeUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "BtnCancel" || name == "BtnPCancel" || name == "Back" || name == "BtnWinnerOK") {
    OpenScreen(UIScreenID::MainMenu);
  } else if (name == "BtnParticipate") {
    SaveManager::SetInt(prefsParticipate, 1);
    CheckNextState();
  } else if (name == "BtnSignIn") {
    OpenScreen(UIScreenID::MainMenu);
    if (OmbrelGames* games = OmbrelGames::Instance()) games->Activate({}, false);
  } else if (name == "Btn_Confirm") {
    Register();
  }
}

void ContestModeUI::Register() {
  isEmailProcessing = false;
  SceneObject* error = Child(registrationForm.Get(), "ErrorMsg");
  // Clears the complaint of an earlier try.
  WriteText(error, "");
  const std::string given = emailEntry ? emailEntry->GetText() : "";
  const std::string confirmed = confirmEmailEntry ? confirmEmailEntry->GetText() : "";
  // The first check that fails is the one reported, and nothing is stored until all three pass.
  if (given.empty()) return WriteText(error, "please enter your email ID");
  if (!IsValid(given)) return WriteText(error, "invalid email id");
  if (given != confirmed) return WriteText(error, "confirm email was incorrect");
  SaveManager::SetString(prefsEmail + SaveManager::GetString(prefsUserName), given);
  email = given;
  // Set in two places: the preference outlasts this run, and the field serves the running game.
  SaveManager::SetInt(Prefs::kIsInContest, 1);
  GameManager::Instance()->isInContest = true;
  OpenScreen(UIScreenID::MainMenu);
}

void ContestModeUI::PlayContest() {
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::TimerMode;
  game.ResetTimerModeTime();
  game.SetBattingControlType(BattingControlsType::Swipe);
  game.numberOfOvers = kContestOvers;
  game.teamA = Nation::India;
  game.teamB = Nation::Australia;
  // An odd number picks the night stadium, an even one the day. The load comes last, when mode,
  // overs and teams are set.
  game.LoadLevel(random::Int(0, 100) % 2 == 1 ? Scenes::InGameStadiumA_NIGHT : Scenes::InGameStadiumA_DAY);
}

}  // namespace taviq
