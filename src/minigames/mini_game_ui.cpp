/*
 * Switches between the screens of the keeping game and runs its pause, result and confirmation
 * screens. MiniGameUI activates one screen object at a time, and being enabled is what makes the
 * pause screen open and the result screen fill itself in. Buttons reach each screen's OnClick,
 * which tells them apart by object name. Pause and game over both send their questions through the
 * one MiniExit, and leave the back key to it while it shows. Its stored restart flag decides what
 * a Yes does.
 */
#include "minigames/mini_game_ui.h"

#include <algorithm>

#include "data/save_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "minigames/keeper_launcher.h"
#include "minigames/keeper_rules.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

// Share of the opening animation that must have played before the game is frozen.
constexpr float kOpenedAt = 0.95f;
constexpr const char* kOpenFlag = "IsOpen";

// Inactive buttons are wired too, since a screen may hide some of them and show them later, as the
// game-over screen does with Next and Retry. The handler holds the screen by reference and the
// button by pointer, so both must still exist when a click arrives.
template <class Screen>
void WireButtons(Screen& screen) {
  for (ui::Button* button : screen.Object().template GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(&screen, [&screen, button] { screen.OnClick(*button); });
}

/// The back key of this frame, taken so that no other screen acts on it too.
bool TakeBackPress() {
  if (!input::BackPressed()) return false;
  input::Consume(input::Key::Back);
  return true;
}

MiniExit* SharedExit() {
  const MiniGameUI* screens = MiniGameUI::Instance();
  return screens ? screens->ExitPopUp() : nullptr;
}

}  // namespace

// ---- The switcher

void MiniGameUI::OnCreate() {
  instance = this;
  // The order must match UIState, because GoToScreen compares a screen's index with the state's
  // value. A screen already set in the scene is kept, and the name is looked up for an empty slot.
  constexpr const char* kNames[] = {"KeeperHUD", "GameComplete", "PauseUI", "ComicPanel"};
  for (size_t i = 0; i < screens.size(); ++i)
    if (!screens[i]) screens[i] = Object().Find(kNames[i]);
}

void MiniGameUI::GoToScreen(UIState state) {
  currentState = state;
  for (size_t i = 0; i < screens.size(); ++i) SetActive(screens[i].Get(), i == static_cast<size_t>(state));
}

MiniExit* MiniGameUI::ExitPopUp() const {
  SceneObject* popUp = Object().Find("ExitPopUp_e");
  return popUp ? popUp->Get<MiniExit>() : nullptr;
}

// ---- The question

void MiniExit::OnCreate() {
  messageText = ChildWith<ui::Text>(this, "Message_Txt");
  WireButtons(*this);
}

// Stores the question without showing it. If the pop-up is already on the screen, OnFrame writes
// the new caption on the next frame.
void MiniExit::SetMessage(std::string question, bool isRestart) {
  caption = std::move(question);
  _isRestart = isRestart;
}

void MiniExit::Ask(std::string question, bool isRestart) {
  SetMessage(std::move(question), isRestart);
  Object().SetActive(true);
  // Written at once, so that the pop-up does not appear with the previous question until its next
  // frame.
  ui::SetText(messageText.Get(), caption);
}

void MiniExit::Hide() { Object().SetActive(false); }

void MiniExit::OnFrame() {
  // Back counts as No: the question closes and nothing is loaded.
  if (TakeBackPress()) return Hide();
  ui::SetText(messageText.Get(), caption);
}

void MiniExit::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "Yes") {
    Hide();
    // The pause screen would freeze the game again before the scene is left.
    if (MiniGameUI* screens = MiniGameUI::Instance())
      if (SceneObject* pause = screens->screens[static_cast<int>(MiniGameUI::UIState::PAUSE)].Get())
        if (auto* menu = pause->Get<MiniGamePauseUI>()) menu->SetIsOpen(false);
    // When the question came from the pause screen the game is still frozen, so the pause and the
    // time scale are put back before either scene load.
    GameManager& game = *GameManager::Instance();
    game.Pause(false);
    time::SetScale(1);
    _isRestart ? game.RestartLevel() : game.LoadLevel(Scenes::MainMenu);
  } else if (name == "No") {
    Hide();
  }
}

// ---- Pause

void MiniGamePauseUI::OnCreate() {
  animator = Object().Get<Animator>();
  WireButtons(*this);
}

// Showing the pause screen through GoToScreen is enough to start its opening, as this sets the
// animator's flag.
void MiniGamePauseUI::OnEnable() { SetIsOpen(true); }

bool MiniGamePauseUI::IsOpen() const { return animator && animator->GetBool(kOpenFlag); }

void MiniGamePauseUI::SetIsOpen(bool open) {
  if (animator) animator->SetBool(kOpenFlag, open);
}

// The animator's flag says what was asked for and its state says what is playing. The two can
// disagree during a change, so both are tested before the game is frozen or the HUD comes back. A
// press of Back is handled first, so a resume clears the flag before the freeze is considered in
// the same frame.
void MiniGamePauseUI::OnFrame() {
  const MiniExit* question = SharedExit();
  // While the question shows, Back belongs to it; otherwise this screen could take the press first
  // and resume the game behind the question.
  if (!(question && question->IsShowing()) && TakeBackPress()) OnResume();
  if (!animator) return;
  if (animator->IsInState("Open") && IsOpen() && animator->NormalizedTime() > kOpenedAt)
    GameManager::Instance()->Pause(true);
  if (!IsOpen() && animator->IsInState("Close")) MiniGameUI::Instance()->GoToScreen(MiniGameUI::UIState::HUD);
}

// Lets the game run at once and starts the closing animation; OnFrame brings back the HUD when the
// animator reaches "Close".
void MiniGamePauseUI::OnResume() {
  GameManager::Instance()->Pause(false);
  SetIsOpen(false);
}

void MiniGamePauseUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "Resume") return OnResume();
  MiniExit* question = SharedExit();
  if (!question) return;
  if (name == "Pause_Restart") question->Ask(kRestartQuestion, true);
  if (name == "Quit") question->Ask(kQuitQuestion, false);
}

// ---- Game over

void MiniGameOverUI::OnCreate() { WireButtons(*this); }

// Fills in the scores and the title each time the screen is shown. A challenge gets a title for
// won or lost, the free game one for its place. A place without a title leaves the text as it was.
void MiniGameOverUI::OnEnable() {
  const Launcher* launcher = Launcher::Instance();
  if (!launcher) return;
  const int best = SaveManager::GetInt(keeping::kBestScoreKey);
  WriteText(Child(this, "InfoTextBG"), keeping::ScoreSummary(best, launcher->GetScore()));
  SceneObject* title = Child(this, "TitleBG");
  const bool isWon = launcher->IsWon();
  if (launcher->IsStoryMode()) {
    WriteText(title, isWon ? "YOU HAVE WON THE STORY MODE CHALLENGE!" : "YOU HAVE LOST THE STORY MODE CHALLENGE!");
  } else if (launcher->IsSeriesMode()) {
    WriteText(title, isWon ? "YOU HAVE WON A SERIES MODE CHALLENGE!" : "YOU HAVE LOST THE SERIES MODE CHALLENGE!");
  } else if (const std::string place = keeping::FinishTitle(launcher->Rank()); !place.empty()) {
    WriteText(title, place);
  }
  // Next and Retry exclude each other: Next needs a won challenge, so a lost one and any free
  // game, even a won one, offer Retry.
  const bool goesOn = launcher->IsChallenge() && isWon;
  ShowChild(this, "Next", goesOn);
  ShowChild(this, "Retry", !goesOn);
  // The list moves on when the result appears, not when Next is pressed, so a player who leaves by
  // Menu keeps the step.
  if (goesOn) SetStorymodeProgress();
}

// The new index is capped at the number of challenges: with 5 of them, 4 becomes 5 and 5 stays 5.
// The series index comes from its manager, the story index from the saved preferences.
void MiniGameOverUI::SetStorymodeProgress() {
  const Launcher* launcher = Launcher::Instance();
  if (launcher && launcher->IsSeriesMode()) {
    SeriesModeManager& series = *SeriesModeManager::Instance();
    series.SetSeriesModeCurrentIndex(std::min(series.SeriesModeCurrentIndex() + 1, series.TotalSeriesChallanges()));
    return;
  }
  StoryModeManager& story = *StoryModeManager::Instance();
  const int next = SaveManager::GetInt(Prefs::kStoryModeCurrentIndex) + 1;
  story.SetStoryModeCurrentIndex(std::min(next, Count(story.storyModeChallenges)));
}

void MiniGameOverUI::OnFrame() {
  const MiniExit* question = SharedExit();
  if (!(question && question->IsShowing()) && TakeBackPress()) OnBackPressed();
}

void MiniGameOverUI::OnBackPressed() {
  if (MiniExit* question = SharedExit()) question->Ask(MiniGamePauseUI::kQuitQuestion, false);
}

void MiniGameOverUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  const Launcher* launcher = Launcher::Instance();
  const bool isSeries = launcher && launcher->IsSeriesMode();
  const bool isStory = launcher && launcher->IsStoryMode();
  if (name == "Retry") {
    // A challenge is started again through its mode's manager, while the free game just reloads
    // the level.
    if (isSeries) return SeriesModeManager::Instance()->StartSeriesMode(true);
    if (isStory) return StoryModeManager::Instance()->StartStoryMode(true);
    return GameManager::Instance()->RestartLevel();
  }
  if (name == "Next") {
    // The same call as for Retry; the difference is that the index has already moved on.
    if (isSeries) return SeriesModeManager::Instance()->StartSeriesMode(true);
    return StoryModeManager::Instance()->StartStoryMode(true);
  }
  if (name == "Menu") GameManager::Instance()->LoadLevel(Scenes::MainMenu);
}

}  // namespace taviq
