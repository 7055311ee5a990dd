#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

class TaskEndScreen;
class TRIVIA_OptionObject;
namespace ui {
class Image;
class InputGroup;
class Text;
}  // namespace ui

/// The quiz's screen: its panels, the question and its four answers, the lives, the clock, the continue offer and the
/// back key. It shows what `TRIVIA_GameManager` decides, and tells it of every answer. Its buttons are bound to the
/// operations below by the scene, not found by name.
class TRIVIA_UIManager : public Component {
 public:
  /// Null outside the quiz's scene.
  static TRIVIA_UIManager* Instance() { return instance; }

  // Called by the rules.
  /// Hides every panel, and with `resetTimerText` shows "00" on the clock.
  void SetDefaultLayout(bool resetTimerText);
  /// Hides every panel and the contest's end screen.
  void DisableEverything();
  void ShowGameStart();
  void DisableInput();
  void EnableInput();
  void UpdateQuestionCounter(int currentQuestion, int totalQuestions);
  void UpdateTimer(int newTime);
  void RefreshQuestionPopup();
  /// The options come with the correct one first, and land on the buttons in a random order.
  void FillQuestionPopup(const std::string& question, const std::vector<std::string>& options);
  void ShowWatchVideoPanel();
  void ResetLifestoTotalLifes(int TotalLifes);
  void DeductLives(int lives);
  void AddLives(int lives);
  void DisableTwoWrongAnswers();
  void AutoClickOnCorrectAnswer();
  /// The game-over panel, in place of the continue offer, with the game's right answers.
  void ShowGameOver(int rightAnswers);

  // Bound to the buttons.
  void OnStartBtnClick();
  void OnOptionBtnClick(TRIVIA_OptionObject& option);
  void BackButtonClick();
  void QuitToMainMenuConfirm(bool confirmation);
  void WatchVideoBtnClick();
  void CancelBtnClickFromContinue();
  void MainMenuButtonClickFromGameOver();
  void PlayAgainBtnClick();

  /// What the continue offer says.
  static std::string VideoRewardInfo(bool isContest, int lives, float seconds);
  /// "+5" for a correct answer worth 5 s, "-2.5" for a wrong one that costs 2.5 s.
  static std::string BonusText(bool isCorrect, float seconds);

  Ref<SceneObject> FetchingDataPanel, StartBtn_panel, QuestionPopup_panel, BackButton, MainMenuConfirmDialog,
      Continue_panel, GameOverPanel;
  Ref<TaskEndScreen> ContestEndScreen;
  Ref<ui::Text> StartPanelInfo_Txt, videoRewardInfo_Txt, questionTxt, questionCounter, timerTxt, bonusTimeTxt,
      gameOverScoreTxt;
  Ref<ui::Image> bonusTimeBG;
  std::vector<Ref<TRIVIA_OptionObject>> options;
  Color defaultColor, CorrectAnswerColor, WrongAnswerColor;
  Ref<SceneObject> lifePanel;
  std::string lifeIconTemplate, bonusLabelTemplate;  ///< Template paths.
  Ref<ui::InputGroup> canvasGroup;
  Signal<> UpdateButtonEvent;

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<SceneObject*> Panels() const;
  void LeaveForMenu(bool withInterstitial);

  static inline Ref<TRIVIA_UIManager> instance;
};

}  // namespace taviq
