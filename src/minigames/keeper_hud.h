#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "minigames/keeper_rules.h"

namespace taviq {

class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// The display of the wicket-keeping game, and its screen `HUD`: the countdown that sends the first ball, the score,
/// balls or best and round-time texts, the ten direction buttons, the pause button, the timing message and the lesson's
/// layer. It reads the game from `Launcher::Instance` and reports presses to it; it holds no rules.
class KeeperHUD : public Component {
 public:
  using TutorialState = keeping::TutorialState;

  /// Every button below the HUD calls this.
  void OnClick(ui::Button& button);
  void OnPausePressed();
  /// Shows or hides the direction buttons.
  void EnableControls(bool on);
  /// "EARLY", "LATE", "GOOD" or "MISS", for a moment.
  void SetMessageText(std::string_view text, Color color);
  void HideTextObject();
  /// Raises the button that the lesson's step asks for above a veil; `NONE` lowers it and lifts the veil.
  void ShowTutorialLayer(TutorialState step);
  /// The lesson's closing words, on the countdown's label.
  void TutorialModeDone();
  void HideCounter();
  void ResetTimer();
  void SetGameInfo(std::string_view text);
  void HighLight() {}

  bool IsCountingDown() const { return !timerDone; }

  Ref<SceneObject> inputPanel;  ///< Holds the buttons "1" to "10".
  Ref<ui::Text> scoreText;
  Ref<ui::Text> ballsText;
  Ref<ui::Text> timingText;
  Ref<ui::Text> levelText;
  Ref<ui::Text> CountDownTimer;
  Ref<ui::Text> infoMsg;
  Ref<SceneObject> tutuorialLayer;
  Ref<SceneObject> pause;
  bool timerDone = false;
  float Counttimer = 4;  ///< s of the countdown left.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void ShowTexts();
  void CountDown();
};

/// On every state of the keeper's animator: a catch asked for by "catchType" plays once.
struct KeeperAnimEvent {
  void OnEnter(Animator& animator);
};

/// The bowling machine's report, played at an event of its firing clip.
class Bm_SoundKeeperMode : public Component {
 public:
  /// The number comes with the clip's event, and means nothing.
  void PlayBowlingMachineAudio(int ignored);

  SoundPtr machineSound;

 private:
  void OnMessage(const Message& message) override;
};

}  // namespace taviq
