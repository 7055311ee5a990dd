/*
 * Polls the launcher every frame and writes its numbers into labels, while button presses go the
 * other way into `OnDirectionSelected` or to the pause screen. `OnFrame` has two phases split by
 * `timerDone`: first the countdown, whose end fires the first ball and fills the round time, then
 * play, in which this class also runs the round time down. A lesson holds that clock and hides the
 * pause button. The launcher calls back for timing messages, the lesson's layer and the visibility
 * of the direction buttons.
 */
#include "minigames/keeper_hud.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/children.h"
#include "minigames/keeper_launcher.h"
#include "minigames/mini_game_ui.h"

namespace taviq {
namespace {

constexpr float kMessageSeconds = 0.6f;
constexpr float kClosingWordsSeconds = 2;
constexpr float kCountdownSeconds = 4;
constexpr float kPromptAlpha = 0.6f;
constexpr const char* kShowFlag = "ShowScore";

/// The lesson's button for each step.
const char* PromptedButton(keeping::TutorialState step) {
  switch (step) {
    case keeping::TutorialState::STRAIGHT_BALL:
      return "5";
    case keeping::TutorialState::IN_SWING:
      return "2";
    case keeping::TutorialState::OUT_SWING:
      return "7";
    default:
      return "";
  }
}

SceneObject* ParentOf(const Component* component) { return component ? component->Object().Parent() : nullptr; }

}  // namespace

void KeeperHUD::OnCreate() {
  const SceneObject& root = Object();
  const auto text = [&](std::string_view name) { return ChildWith<ui::Text>(this, name); };
  scoreText = text("ScoreTxt");
  ballsText = text("ballsTxt");
  timingText = text("timingText");
  levelText = text("levelText");
  CountDownTimer = text("CountDownTimer");
  infoMsg = text("Infomessage");
  tutuorialLayer = root.Find("TutorialPanel");
  pause = root.Find("Pause");
  SetActive(CountDownTimer.Get(), true);
  HideTextObject();
  // Inactive buttons are included, so a panel that is hidden at creation still gets its presses
  // wired here.
  for (ui::Button* button : root.GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
}

void KeeperHUD::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  // The object's name decides what a press does; a name that is neither a direction nor "Pause" is
  // ignored.
  if (const keeping::KeeperState action = keeping::ActionOfButton(name); action != keeping::KeeperState::None) {
    if (Launcher* launcher = Launcher::Instance()) launcher->OnDirectionSelected(keeping::ButtonOf(action));
  } else if (name == "Pause") {
    OnPausePressed();
  }
}

void KeeperHUD::OnPausePressed() {
  if (MiniGameUI* screens = MiniGameUI::Instance()) screens->GoToScreen(MiniGameUI::UIState::PAUSE);
}

void KeeperHUD::EnableControls(bool on) { SetActive(inputPanel.Get(), on); }

void KeeperHUD::SetMessageText(std::string_view text, Color color) {
  if (!timingText) return;
  SetAnimatorFlag(ParentOf(timingText.Get()), kShowFlag, true);
  timingText->SetText(text);
  timingText->color = color;
  // A newer message keeps its whole moment.
  CancelInvoke(&KeeperHUD::HideTextObject);
  Invoke(&KeeperHUD::HideTextObject, kMessageSeconds);
}

void KeeperHUD::HideTextObject() { SetAnimatorFlag(ParentOf(timingText.Get()), kShowFlag, false); }

void KeeperHUD::ShowTutorialLayer(TutorialState step) {
  if (step == TutorialState::NONE) {
    SetActive(ParentOf(infoMsg.Get()), false);
    if (tutuorialLayer && inputPanel) {
      // Iterates over a copy, because `SetParent` below takes children out of this very list.
      for (SceneObject* raised : std::vector(tutuorialLayer->Children())) {
        auto* button = raised->Get<ui::Button>();
        // Other children of the layer, and inactive buttons, stay where they are.
        if (!button || !raised->ActiveSelf()) continue;
        if (auto* face = raised->Get<ui::Image>()) {
          face->color.a = 0;
          face->SetEnabled(false);
        }
        raised->SetParent(inputPanel.Get(), false);
      }
    }
    SetActive(tutuorialLayer.Get(), false);
    return;
  }
  SetActive(ParentOf(infoMsg.Get()), true);
  SetActive(tutuorialLayer.Get(), true);
  // The button is looked up in the input panel, so one raised earlier must be lowered with `NONE`
  // before it can be found there again.
  SceneObject* button = inputPanel ? inputPanel->Find(PromptedButton(step)) : nullptr;
  if (!button || !tutuorialLayer) return;
  if (auto* face = button->Get<ui::Image>()) face->color.a = kPromptAlpha;
  button->SetParent(tutuorialLayer.Get(), false);
}

void KeeperHUD::TutorialModeDone() {
  if (!CountDownTimer) return;
  // The countdown switched this label off when it ended, so it has to be activated before it can
  // carry the closing words.
  CountDownTimer->Object().SetActive(true);
  CountDownTimer->SetText("Well Done.  Lets Get Real");
  Invoke(&KeeperHUD::HideCounter, kClosingWordsSeconds);
}

void KeeperHUD::HideCounter() {
  if (!CountDownTimer) return;
  CountDownTimer->SetText("");
  CountDownTimer->Object().SetActive(false);
}

void KeeperHUD::ResetTimer() {
  // Rearms the countdown phase: when it runs out again, `CountDown` fires another fake ball and
  // refills the round time.
  timerDone = false;
  Counttimer = kCountdownSeconds;
}

void KeeperHUD::SetGameInfo(std::string_view text) { ui::SetText(infoMsg.Get(), text); }

void KeeperHUD::OnFrame() {
  Launcher* launcher = Launcher::Instance();
  // This check also covers `ShowTexts` and `CountDown`, which use the instance without testing it.
  if (!launcher) return;
  const bool isLesson = launcher->TutState() != TutorialState::NONE;
  // Back opens the pause screen only once the countdown is over and no lesson is running.
  if (timerDone && !isLesson && input::BackPressed()) {
    // The pause screen opens this frame, and must not take the same press as its own.
    input::Consume(input::Key::Back);
    OnPausePressed();
  }
  ShowTexts();
  if (!timerDone) return CountDown();
  if (isLesson) {
    SetActive(pause.Get(), false);
    return;
  }
  // The time may run below zero in mid-flight; the launcher looks at it only when a ball is
  // completed, so a round never ends under a flying ball.
  launcher->SetTimeSpent(launcher->TimeSpent() - time::Delta());
  SetActive(pause.Get(), true);
}

void KeeperHUD::ShowTexts() {
  const Launcher& launcher = *Launcher::Instance();
  const bool isChallenge = launcher.IsChallenge();
  ShowChild(this, "BotScoreboard", !isChallenge);
  ui::SetText(scoreText.Get(), fmt::format("Score : {}", launcher.GetScore()));
  ui::SetText(ballsText.Get(),
              isChallenge ? fmt::format("BALLS : {}/{}", launcher.GetBallCounts(), launcher.NumBallsToBeBowled())
                          : fmt::format("Best : {}", launcher.BestScore()));
  // Truncated and held at zero: 12.9 shows 12, and -1.3, possible while the last ball is still
  // flying, shows 0.
  const int secondsLeft = std::max(static_cast<int>(launcher.TimeSpent()), 0);
  ui::SetText(levelText.Get(), isChallenge ? fmt::format("{}/{}", launcher.GetScore(), launcher.CatchesTarget())
                                           : std::to_string(secondsLeft));
}

void KeeperHUD::CountDown() {
  SetActive(pause.Get(), false);
  Counttimer -= time::Delta();
  // Starting from 4, the label reads 3, 2 and 1 for about a second each, then "Go!" from just
  // under 1 until the count drops below zero.
  const int whole = static_cast<int>(std::trunc(Counttimer));
  ui::SetText(CountDownTimer.Get(), whole < 1 ? std::string("Go!") : std::to_string(whole));
  if (Counttimer >= 0) return;
  Launcher& launcher = *Launcher::Instance();
  launcher.FireFakeBall();
  SetActive(CountDownTimer.Get(), false);
  // Refilled here so that the round starts with its full time; `timerDone` then keeps this block
  // from running again.
  launcher.SetTimeSpent(launcher.roundTime);
  timerDone = true;
}

void KeeperHUD::OnAppPause(bool /*paused*/) {
  const Launcher* launcher = Launcher::Instance();
  // The argument is ignored, so any pause notice opens the pause screen, except during the
  // countdown or a lesson, where play is held back anyway.
  if (timerDone && launcher && launcher->TutState() == TutorialState::NONE) OnPausePressed();
}

void KeeperAnimEvent::OnEnter(Animator& animator) {
  if (animator.GetInt("catchType") != 0) animator.SetInt("catchType", 0);
}

void Bm_SoundKeeperMode::PlayBowlingMachineAudio(int /*ignored*/) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio || !machineSound) return;
  // Stops what this object is still playing first, so that quick shots restart the report instead
  // of overlapping.
  audio->StopAudioClip(Object());
  audio->Play(machineSound, Object());
}

void Bm_SoundKeeperMode::OnMessage(const Message& message) {
  if (message.name == "PlayBowlingMachineAudio") PlayBowlingMachineAudio(static_cast<int>(message.number));
}

}  // namespace taviq
