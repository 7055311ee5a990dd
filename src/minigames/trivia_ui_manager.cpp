/*
 * Shows and hides the quiz's panels, deals the answers onto the buttons and passes the player's
 * choices on to the game manager. An answer, pressed or made by a power-up, goes through
 * `OnOptionBtnClick`, which shows the time bonus, paints the button, tells the game and then lets
 * the buttons reveal the correct one. The lives row holds one icon per life and is rebuilt or
 * shortened on request. All ways back to the menu end in `LeaveForMenu`.
 */
#include "minigames/trivia_ui_manager.h"

#include "contests/task_end_screen.h"
#include "contests/zorl_contest_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/game_consts.h"
#include "minigames/trivia_bonus_time_popup.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_game_manager.h"
#include "minigames/trivia_option_object.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr int kMarkedByPowerup1 = 2;

bool IsContest() { return ZorlContestManager::Instance()->isPlayingContestTask; }

bool IsShown(const SceneObject* panel) { return panel && panel->IsActive(); }

}  // namespace

std::string TRIVIA_UIManager::VideoRewardInfo(bool isContest, int lives, float seconds) {
  if (isContest) return "Click on Watch Video to get ! life";
  return "Click on Watch Video to get " + std::to_string(lives) + " life & " + FormatFloat(seconds) + " sec bonus time";
}

std::string TRIVIA_UIManager::BonusText(bool isCorrect, float seconds) {
  // The sign comes from the flag alone, so `seconds` is passed as a positive amount for a wrong
  // answer too.
  return (isCorrect ? "+" : "-") + FormatFloat(seconds);
}

void TRIVIA_UIManager::OnCreate() {
  instance = this;
  // The default layout hides the fetching panel as well, so that panel has to be shown after it.
  SetDefaultLayout(true);
  SetActive(FetchingDataPanel, true);
  if (!canvasGroup) canvasGroup = Object().Get<ui::InputGroup>();
  for (const Ref<TRIVIA_OptionObject>& option : options)
    UpdateButtonEvent.Connect(option.Get(), &TRIVIA_OptionObject::buttonUpdate);
}

void TRIVIA_UIManager::OnFrame() {
  if (!input::BackPressed()) return;
  // The first press of the back key opens the confirmation and a second one leaves. On the
  // game-over panel a single press is enough, as there is no game left to lose.
  if (IsShown(GameOverPanel) || IsShown(MainMenuConfirmDialog)) return LeaveForMenu(false);
  SetActive(MainMenuConfirmDialog, true);
}

// The contest's end screen is not in this list, so a default layout does not touch it and
// `DisableEverything` hides it separately.
std::vector<SceneObject*> TRIVIA_UIManager::Panels() const {
  return {StartBtn_panel,        QuestionPopup_panel, Continue_panel, BackButton,
          MainMenuConfirmDialog, FetchingDataPanel,   GameOverPanel};
}

// ---- Called by the rules

void TRIVIA_UIManager::SetDefaultLayout(bool resetTimerText) {
  if (resetTimerText) ui::SetText(timerTxt, "00");
  for (SceneObject* panel : Panels()) SetActive(panel, false);
}

void TRIVIA_UIManager::DisableEverything() {
  for (SceneObject* panel : Panels()) SetActive(panel, false);
  SetActive(ContestEndScreen, false);
}

void TRIVIA_UIManager::ShowGameStart() {
  SetActive(FetchingDataPanel, false);
  SetActive(StartBtn_panel, true);
  ui::SetText(StartPanelInfo_Txt, TRIVIA_ConfigReader::Instance()->startPanelInfoText);
}

void TRIVIA_UIManager::DisableInput() {
  if (canvasGroup) canvasGroup->interactable = false;
}

void TRIVIA_UIManager::EnableInput() {
  if (canvasGroup) canvasGroup->interactable = true;
}

void TRIVIA_UIManager::UpdateQuestionCounter(int currentQuestion, int totalQuestions) {
  ui::SetText(questionCounter, std::to_string(currentQuestion) + "/" + std::to_string(totalQuestions));
}

// A penalty can push the time below zero between frames, and the label shows 0 then.
void TRIVIA_UIManager::UpdateTimer(int newTime) { ui::SetText(timerTxt, std::to_string(std::max(newTime, 0))); }

void TRIVIA_UIManager::RefreshQuestionPopup() {
  ui::SetText(questionTxt, "");
  for (const Ref<TRIVIA_OptionObject>& option : options)
    if (option) option->RefreshOption(defaultColor);
}

// Texts are dealt in order to buttons drawn without replacement, so no button is filled twice.
// Text 0 carries the correct flag wherever it lands. With four buttons and three texts, the last
// button drawn is left blank and wrong; texts beyond the number of buttons are dropped.
void TRIVIA_UIManager::FillQuestionPopup(const std::string& question, const std::vector<std::string>& texts) {
  ui::SetText(questionTxt, question);
  std::vector<Ref<TRIVIA_OptionObject>> left = options;
  for (size_t i = 0; !left.empty(); ++i) {
    const int drawn = random::Int(0, Count(left));
    if (left[drawn]) left[drawn]->FillOption(i < texts.size() ? texts[i] : "", i == 0);
    left.erase(left.begin() + drawn);
  }
}

void TRIVIA_UIManager::ShowWatchVideoPanel() {
  SetActive(QuestionPopup_panel, false);
  SetActive(Continue_panel, true);
  const TRIVIA_ConfigReader& config = *TRIVIA_ConfigReader::Instance();
  ui::SetText(videoRewardInfo_Txt, VideoRewardInfo(IsContest(), config.rewardVideoLives, config.rewardVideoTime));
}

// Rebuilding from nothing makes the row match the number whatever it showed before. The old icons
// linger until the frame ends, which is why `DeductLives` has to skip them.
void TRIVIA_UIManager::ResetLifestoTotalLifes(int TotalLifes) {
  if (lifePanel) lifePanel->DestroyChildren();
  AddLives(TotalLifes);
}

void TRIVIA_UIManager::DeductLives(int lives) {
  if (!lifePanel) return;
  // Icons that are being destroyed stay in the row until the frame ends.
  std::vector<SceneObject*> icons;
  for (SceneObject* icon : lifePanel->Children())
    if (!icon->IsBeingDestroyed()) icons.push_back(icon);
  // Icons go from the end of the row, and the loop stops when none are left, so asking for more
  // than are shown is harmless.
  for (int i = 0; i < lives && !icons.empty(); ++i) {
    icons.back()->Destroy();
    icons.pop_back();
  }
}

void TRIVIA_UIManager::AddLives(int lives) {
  for (int i = 0; i < lives && lifePanel; ++i) templates::Instantiate(lifeIconTemplate, lifePanel);
}

void TRIVIA_UIManager::DisableTwoWrongAnswers() {
  std::vector<Ref<TRIVIA_OptionObject>> left = options;
  int marked = 0;
  // Each drawn button leaves the list whether or not it was marked. Drawing the correct one costs
  // a turn but no mark, so of four buttons with one correct, two of the three wrong ones end up
  // marked. With fewer wrong buttons the loop ends when the list is empty.
  while (marked < kMarkedByPowerup1 && !left.empty()) {
    const int drawn = random::Int(0, Count(left));
    if (left[drawn] && left[drawn]->MarkButtonWrong()) ++marked;
    left.erase(left.begin() + drawn);
  }
}

void TRIVIA_UIManager::ShowGameOver(int rightAnswers) {
  SetActive(Continue_panel, false);
  ui::SetText(gameOverScoreTxt,
              std::to_string(rightAnswers) + (rightAnswers == 1 ? " RIGHT ANSWER" : " RIGHT ANSWERS"));
  SetActive(GameOverPanel, true);
}

void TRIVIA_UIManager::AutoClickOnCorrectAnswer() {
  // The loop walks a copy because the click runs the game's handlers, and a change to `options`
  // from there would invalidate the iteration.
  for (const Ref<TRIVIA_OptionObject>& option : std::vector(options))
    if (option && option->isCorrectAnswer) OnOptionBtnClick(*option);
}

// ---- Bound to the buttons

void TRIVIA_UIManager::OnStartBtnClick() {
  SetActive(StartBtn_panel, false);
  SetActive(QuestionPopup_panel, true);
  SetActive(BackButton, true);
  TRIVIA_GameManager::Instance()->StartGame();
}

void TRIVIA_UIManager::OnOptionBtnClick(TRIVIA_OptionObject& option) {
  const TRIVIA_ConfigReader& config = *TRIVIA_ConfigReader::Instance();
  // Read once, so that the text, the colour and the report to the game agree even if a handler
  // changes the button.
  const bool isCorrect = option.isCorrectAnswer;
  const std::string text = BonusText(isCorrect, isCorrect ? config.correctAnsTime : config.wrongAnsTime);
  const Color color = isCorrect ? CorrectAnswerColor : WrongAnswerColor;
  if (SceneObject* label = templates::Instantiate(bonusLabelTemplate, &option.Object()))
    if (auto* popup = label->Get<TRIVIA_BonusTimePopup>()) popup->Inintialize(config.answerShowTime, text, color);
  ui::SetText(bonusTimeTxt, text);
  if (bonusTimeBG) {
    bonusTimeBG->color = color;
    bonusTimeBG->SetObjectActive(true);
  }
  option.HandleClick();
  TRIVIA_GameManager::Instance()->optionSelectedByUser(isCorrect);
  // Sent after the pressed button has been painted. Each button checks its own flag, so after a
  // wrong press the pressed one keeps the wrong colour while the correct one lights up beside it.
  UpdateButtonEvent.Emit();
}

void TRIVIA_UIManager::BackButtonClick() { SetActive(MainMenuConfirmDialog, true); }

void TRIVIA_UIManager::QuitToMainMenuConfirm(bool confirmation) {
  if (!confirmation) return SetActive(MainMenuConfirmDialog, false);
  LeaveForMenu(true);
}

void TRIVIA_UIManager::WatchVideoBtnClick() {
  AdManager& ads = *AdManager::Instance();
  // The video that was there when the offer opened may be gone by the time of the press; the game
  // then ends as if the offer had been declined.
  if (!ads.IsVideoAdAvailable()) {
    log::Warn("Video Ad Not Available.. ");
    return TRIVIA_GameManager::Instance()->ShowGameOver();
  }
  // The game manager is looked up when the video ends rather than captured now, since the scene
  // may have been left in the meantime.
  ads.ShowVideoAd(this, [](bool isWatched) {
    if (TRIVIA_GameManager* game = TRIVIA_GameManager::Instance()) game->VideoCompleteCallBack(isWatched);
  });
}

void TRIVIA_UIManager::CancelBtnClickFromContinue() { TRIVIA_GameManager::Instance()->ShowGameOver(); }

void TRIVIA_UIManager::MainMenuButtonClickFromGameOver() { LeaveForMenu(true); }

void TRIVIA_UIManager::PlayAgainBtnClick() { TRIVIA_GameManager::Instance()->RestartGame(); }

// The back key passes false and goes straight to the menu, while the confirmation and the
// game-over button may show an interstitial first.
void TRIVIA_UIManager::LeaveForMenu(bool withInterstitial) {
  DisableEverything();
  AdManager& ads = *AdManager::Instance();
  if (withInterstitial && ads.IsInterstitialAvailable()) ads.ShowInterstitial();
  scenes::Load(SceneNames::kMainMenu);
}

}  // namespace taviq
