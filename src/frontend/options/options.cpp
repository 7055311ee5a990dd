/*
 * Turns presses on the options page into stored settings, with the button's name saying which one.
 * `OnClick` first lets `ChangeSetting` pass the choice to the manager that holds it, then has
 * `ShowSettings` read every switch back from those managers, so the page keeps no copy of a
 * setting. What can change without a press, such as the sign-in, is looked up again in `OnFrame`.
 */
#include "frontend/options/options.h"

#include "contests/custom_scores.h"
#include "contests/ombrel_social.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/onlined_connectivity.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

// Sets 0 for the left button of the pair and 1 for the right.
void SetSwitch(ui::Slider* toggle, bool isRight) {
  if (toggle) toggle->SetValue(isRight ? 1 : 0);
}

void SetMuted(bool isMuted) {
  AudioManager& audio = *AudioManager::Instance();
  // Neither call below is given the new value, so the flag must be set before them.
  audio.muteSFX = isMuted;
  audio.ChangeMusicVolume();
  audio.SaveInstance();
}

// Changes the language only if the Hindi commentary has been downloaded. Otherwise the player gets
// a message, chosen by whether the net can be reached, and the language stays as it was.
void ChooseHindi() {
  GameManager& game = *GameManager::Instance();
  if (game.isCommentaryDownloaded[ToInt(Language::Hindi)]) return game.SetGameLanguage(Language::Hindi);
  const bool isOnline = OnlinedConnectivity::IsNetReachable(false);
  UIPopUpManager::Instance()->ShowInfo(
      "", isOnline ? Locale::kCommentaryDownloadingInProgress : Locale::kCommentaryDownloadingFailed);
}

}  // namespace

void Options::OnCreate() {
  MenuPage::OnCreate();
  creditsPanel = Find("Credits_Panel");
  socialBtn = Find("logOutSocial");
  signInTxt = GlobalHelper::FindChild<ui::Text>(Find("G_SignIn"), "Text");
  // The object may be inactive, hence the wider search. If there is none, `OnFrame` keeps the
  // contest entry hidden.
  scores = scenes::FindFirst<CustomScores>(Inactive::Include);
}

void Options::OnFrame() {
  MenuPage::OnFrame();
  SetActive(socialBtn, OmbrelSocial::Instance()->IsLoggedIn());
  // The web contest's answer may come while the page is open.
  SetActive(contestScores, scores && scores->currentStatus == CustomScores::ContestStatus::AVAILABLE);
  ui::SetText(signInTxt, IsSignedInToGames() ? "SIGN OUT" : "SIGN IN");
}

void Options::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  ChangeSetting(name);
  // Must follow `ChangeSetting`. The switches then show what was really stored: a press on Hindi
  // that was turned down leaves the language switch where it was.
  ShowSettings();
  // `ChangeSetting` has already reset the lessons for this same name, so the main menu opens with
  // them due again.
  if (name == "Tutorial") OpenScreen(UIScreenID::MainMenu);
  if (name == "ContestHighScores") OpenScreen(UIScreenID::ContestHighScores);
  // One button opens the panel and the other closes it: the second comparison is true for
  // "Credits" and false for "Credits_B".
  if (name == "Credits" || name == "Credits_B") SetActive(creditsPanel, name == "Credits");
  if (name == "G_SignIn") ToggleGamesSignIn();
  if (name == "SignIn" || name == "Achievements") ShowGamesPage(&OmbrelGames::ShowAchievements);
  if (name == "LeaderBoards") ShowGamesPage(&OmbrelGames::ShowLeaderBoards);
  if (name == "logOutSocial") OmbrelSocial::Instance()->LogOut();
}

void Options::ChangeSetting(std::string_view name) {
  GameManager& game = *GameManager::Instance();
  // The first test picks the pair and the argument picks the side: "Sound_Off" mutes, "Sound_On"
  // gives false and unmutes.
  if (name == "Sound_On" || name == "Sound_Off") SetMuted(name == "Sound_Off");
  if (name == "Vibration_On" || name == "Vibration_Off") game.SetDeviceVibration(name == "Vibration_On");
  if (name == "Swipe_Input") game.SetBattingControlType(BattingControlsType::Swipe);
  if (name == "Tap_Input") game.SetBattingControlType(BattingControlsType::Tap);
  if (name == "EasyBTN") game.SetGameDifficulty(GameDiffulty::Easy);
  if (name == "HardBTN") game.SetGameDifficulty(GameDiffulty::Hard);
  if (name == "FrontBTN") game.SetCameraView(CameraView::Front);
  if (name == "BackBTN") game.SetCameraView(CameraView::Back);
  if (name == "LanguageEnglish") game.SetGameLanguage(Language::English);
  if (name == "LanguageHindi") ChooseHindi();
  if (name == "Tutorial_On" || name == "Tutorial") TutorialManager::ResetTutorials();
  // Off means off: the lessons are marked as done until the switch is turned on again.
  if (name == "Tutorial_Off") TutorialManager::SkipTutorials();
}

void Options::ShowSettings() {
  const GameManager& game = *GameManager::Instance();
  SetSwitch(inputToggle, game.BattingControlType() == BattingControlsType::Tap);
  SetSwitch(difficultyToggle, game.StoredGameDifficulty() == GameDiffulty::Hard);
  SetSwitch(cameraViewToggle, game.CameraView() == CameraView::Back);
  // For sound, vibration and the tutorial the right-hand side means off. A muted game therefore
  // reads 1 here, and vibration is negated below: switched on, it reads 0.
  SetSwitch(musicToggle, AudioManager::Instance()->muteSFX);
  SetSwitch(commentatorToggle, game.GameLanguage() == Language::Hindi);
  SetSwitch(vibrationToggle, !game.DeviceVibration());
  SetSwitch(tutorialToggle, TutorialManager::AreTutorialsSkipped());
}

void Options::StepBack() {
  // The open credits take the first back step, and the next one leaves the page.
  if (creditsPanel && creditsPanel->ActiveSelf()) return creditsPanel->SetActive(false);
  MenuPage::StepBack();
}

void Options::SetGamesButtons(const std::vector<Ref<ui::Button>>& buttons) const {
  const std::vector<TexturePtr>& pictures = IsSignedInToGames() ? gamesGreenSprites : gamesGreySprites;
  // Stops at the shorter list: with three buttons and two pictures, the third button keeps its
  // look.
  for (int i = 0; i < std::min(Count(buttons), Count(pictures)); ++i)
    if (buttons[i]) buttons[i]->Object().GetOrAdd<ui::Image>().texture = pictures[i];
}

}  // namespace taviq
