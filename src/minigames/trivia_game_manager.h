#pragma once

#include "engine/scene/component.h"

namespace taviq {

class TRIVIA_ConfigReader;
class TRIVIA_DataReader;
class TRIVIA_LifeManager;
class TRIVIA_PowerupManager;
class TRIVIA_TimeManager;

/// The flow of the quiz: loading, a game of questions against the clock and the lives, the continue offer and the
/// end. Outside a contest a game has no last question; in a trivia task of a contest the player has one life, and
/// answering every question of the task wins it.
class TRIVIA_GameManager : public Component {
 public:
  /// Null outside the quiz's scene.
  static TRIVIA_GameManager* Instance() { return instance; }

  /// Waits for the configuration and then the questions, and offers the start.
  Routine FetchDataFromRemote();
  void StartGame();
  void ShowNextQuestion(bool updateCounter);
  /// An answer, the player's or a power-up's.
  void optionSelectedByUser(bool isCorrectAnswer);
  Routine optionSelectedTimer();
  /// The clock has reached 0.
  void ExcecuteTimeOver();
  bool IsGameOver() const;
  /// The continue video's result.
  void VideoCompleteCallBack(bool videoWatchStatus);
  void RestartGame();
  /// Whether the game is over and its ending (the continue offer or an end screen) has been shown.
  bool IsEnded() const { return isEnded; }
  /// The game-over panel, with the game's right answers.
  void ShowGameOver();
  /// In this game, the power-ups' included.
  int rightAnswers = 0;

  Ref<TRIVIA_ConfigReader> configReader;
  Ref<TRIVIA_DataReader> dataReader;
  Ref<TRIVIA_TimeManager> timeManager;
  Ref<TRIVIA_LifeManager> lifeManager;
  Ref<TRIVIA_PowerupManager> powerupManager;
  bool gamePausedAtWatchVideo = false;
  int questionCounter = 0;   ///< Of the question on the screen; 0 before the first.
  int totalQuestions = 0;    ///< The pool's size when it was last filled.
  int questionsToFetch = 0;  ///< 0 or less asks for the whole list.

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The continue offer when a video can be had, else the end.
  void EndGame();
  void ShowEnd(bool won);

  bool isEnded = false;
  RoutineId answerShown{};

  static inline Ref<TRIVIA_GameManager> instance;
};

}  // namespace taviq
