/*
 * Runs the pause menu as one screen whose windows take turns. A restart or a quit takes two
 * clicks: the first opens the question and names the accept button after the answer, and the
 * second reaches `OnClick` under that name and acts. The toggles write their settings to the game
 * manager at once.
 */
#include "hud/screens/pause_ui.h"

#include "engine/core/ranges.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/screens/match_exits.h"
#include "modes/tutorial/tutorial_manager.h"
#include "services/ads_fps_checker.h"

namespace taviq {
namespace {

/// The names of the toggles, by arrangement.
constexpr std::string_view kArrangements[] = {"MIDDLE", "RightHanded", "LeftHanded"};

// Asked twice: for the state of the restart button, and again when the question is accepted.
bool CanRestart(GameMode mode) {
  return mode != GameMode::Tournament && mode != GameMode::TestMatch && mode != GameMode::MultiPlayer;
}

}  // namespace

void PauseUI::OnCreate() {
  UIScreen::OnCreate();
  // Replaces the question about leaving that `MatchScreen` sets. From an inner window the back key
  // returns to the main one, and from there it resumes play.
  onEscape = [this] { shownWindow == Window::Main ? Resume() : ResetWindows(); };

  const GameMode mode = CurrentMode();
  SetPressable(Find("Pause_Restart"), CanRestart(mode));
  // The modes against the clock have no replays, tutorial or settings.
  ShowChild(this, "MatchPanel", mode != GameMode::TimerMode && mode != GameMode::Dominator);
}

void PauseUI::OnEnable() {
  const GameManager& game = *GameManager::Instance();
  if (auto* replays = Find<ui::Toggle>("ToggleReplay")) {
    // The stored setting says that replays are off, the toggle that they are on, hence the
    // negation here and in `OnValueChange`. Setting it silently keeps this from passing for a
    // choice of the player.
    replays->SetOnSilently(!game.IsUserSelectedDisableReplay());
    replays->SetInteractable(!AdsFPSChecker::isReplayBlock);
  }
  if (auto* chosen = Find<ui::Toggle>(kArrangements[ToInt(game.gameSettings.BattingHUD())]))
    chosen->SetOnSilently(true);
}

void PauseUI::SetWindow(Window window) {
  shownWindow = window;
  // The panels must stand in the order of `Window`: `Question` has the value 2 and shows
  // `windowPanels[2]`.
  for (int i = 0; i < Count(windowPanels); ++i) SetActive(windowPanels[i], i == static_cast<int>(window));
}

void PauseUI::Ask(const char* question, const char* acceptName) {
  WriteText(this, "Message_Txt", question);
  if (acceptButton) acceptButton->Object().name = acceptName;
  SetWindow(Window::Question);
}

void PauseUI::Resume() {
  GameManager::Instance()->Pause(false);
  OpenScreen(UIScreenID::HUD);
  AudioManager::Instance()->UnPauseAudio();
}

void PauseUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  GameManager& game = *GameManager::Instance();
  const std::string name = button.Object().name;
  if (name == "Resume" || name == "CLoseScreen") {
    Resume();
  } else if (name == "Pause_Restart") {
    Ask(Locale::kConfirmRestartTitle, "Ok");
  } else if (name == "Quit") {
    Ask(game.gameMode == GameMode::Tournament ? Locale::kConfirmTournamentQuitTitle : Locale::kConfirmQuitTitle, "Yes");
  } else if (name == "Ok" && CanRestart(game.gameMode)) {
    // The reset has to come first, as `RestartMatch` only releases the scene and loads the level
    // again.
    ResetModeForRestart();
    RestartMatch();
  } else if (name == "Yes") {
    ResetCurrentChallenge();
    QuitToMainMenu();
  } else if (name == "No" || name == "CloseButton" || name == "CloseHelp") {
    ResetWindows();
  } else if (name == "Controls") {
    SetWindow(Window::Arrangement);
  } else if (name == "ControlsHelp") {
    SetWindow(Window::ControlsHelp);
  } else if (name == "Tutorial") {
    TutorialManager::ResetTutorials();
    Resume();
  } else if (name == "Debug_Settings") {
    OpenScreen(UIScreenID::Settings);
  }
}

void PauseUI::OnValueChange(ui::Toggle& toggle, bool value) {
  GameManager& game = *GameManager::Instance();
  const std::string& name = toggle.Object().name;
  if (name == "ToggleReplay") game.SetUserSelectedDisableReplay(!value);
  // The name's place in `kArrangements` is the stored value, so "RightHanded" gives 1 and the
  // order must follow the enum. A toggle that is being switched off is ignored, or it would store
  // the arrangement just left.
  if (const int arrangement = IndexOf(kArrangements, name); arrangement >= 0 && value) {
    game.gameSettings.SetBattingHUD(static_cast<BattingHUDArrangement>(arrangement));
  }
}

}  // namespace taviq
