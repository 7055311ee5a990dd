/*
 * Runs a quiz from the download of its settings and questions to the end screen. StartGame shows
 * the first question, each answer goes through optionSelectedByUser, and after a delay
 * optionSelectedTimer either ends the game or asks the next. The game is lost when the clock or
 * the lives run out; a contest is won when its pool is empty before that. A lost game may first
 * offer a video, whose result comes back through VideoCompleteCallBack.
 */
#include "minigames/trivia_game_manager.h"

#include <utility>

#include "contests/task_end_screen.h"
#include "contests/zorl_contest_manager.h"
#include "engine/scene/scene_object.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_data_reader.h"
#include "minigames/trivia_life_manager.h"
#include "minigames/trivia_powerup_manager.h"
#include "minigames/trivia_time_manager.h"
#include "minigames/trivia_ui_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

bool IsContest() { return ZorlContestManager::Instance()->isPlayingContestTask; }

TRIVIA_UIManager& Screen() { return *TRIVIA_UIManager::Instance(); }

}  // namespace

// The readers and managers must sit on the same object as this component. A contest brings its own
// question count, which has to be set before OnStart begins the fetch.
void TRIVIA_GameManager::OnCreate() {
  instance = this;
  configReader = Object().Get<TRIVIA_ConfigReader>();
  dataReader = Object().Get<TRIVIA_DataReader>();
  timeManager = Object().Get<TRIVIA_TimeManager>();
  lifeManager = Object().Get<TRIVIA_LifeManager>();
  powerupManager = Object().Get<TRIVIA_PowerupManager>();
  if (IsContest()) questionsToFetch = ZorlContestManager::Instance()->triviaQuestionCount;
}

void TRIVIA_GameManager::OnStart() { StartRoutine(FetchDataFromRemote()); }

// The settings must come first, because they hold the link to the questions. The start screen
// waits for both downloads.
Routine TRIVIA_GameManager::FetchDataFromRemote() {
  co_await NextFrame();
  configReader->ReadConfig();
  co_await Until([this] { return configReader->readingDone; });
  dataReader->fileURL = configReader->questionsFileLink;
  dataReader->ReadData(questionsToFetch);
  co_await Until([this] { return dataReader->readingDone; });
  Screen().ShowGameStart();
}

// Clears the right answers but not questionCounter, which RestartGame sets back to 0. The first
// question then raises it to 1.
void TRIVIA_GameManager::StartGame() {
  isEnded = false;
  rightAnswers = 0;
  timeManager->StartGameTimer();
  timeManager->ResumeTimer();
  lifeManager->StartGame();
  Screen().UpdateQuestionCounter(questionCounter, totalQuestions);
  ShowNextQuestion(true);
}

// The counter stays put when a question replaces a missed one: after a video, a player who failed
// at question 3 gets another question 3.
void TRIVIA_GameManager::ShowNextQuestion(bool updateCounter) {
  if (updateCounter) ++questionCounter;
  TRIVIA_UIManager& screen = Screen();
  screen.UpdateQuestionCounter(questionCounter, totalQuestions);
  screen.RefreshQuestionPopup();
  const QuestionData next = dataReader->GetNextQuestionData();
  screen.FillQuestionPopup(next.question, next.options);
}

void TRIVIA_GameManager::optionSelectedByUser(bool isCorrectAnswer) {
  powerupManager->userOptionSelected(isCorrectAnswer);
  rightAnswers += isCorrectAnswer;
  if (isCorrectAnswer) {
    timeManager->CorrectAnswerTimerUpdate();
  } else {
    timeManager->WrongAnswerTimerUpdate();
    lifeManager->WrongAnswerSelected();
  }
  // Input stays off while the answer is shown, so that one question cannot be answered twice.
  Screen().DisableInput();
  // Kept so that ExcecuteTimeOver can stop the wait if the clock runs out during it.
  answerShown = StartRoutine(optionSelectedTimer());
}

// Losing is checked before winning, so a contest player whose last life goes on the final question
// has lost, although the pool is empty.
Routine TRIVIA_GameManager::optionSelectedTimer() {
  co_await Seconds(configReader->answerShowTime);
  if (IsGameOver()) co_return EndGame();
  Screen().EnableInput();
  if (IsContest() && dataReader->AreAllQuestionsCompleted()) co_return ShowEnd(true);
  ShowNextQuestion(true);
}

void TRIVIA_GameManager::ExcecuteTimeOver() {
  if (!IsGameOver()) return;
  // An answer that is still on the screen would end the same game a second time.
  StopRoutine(answerShown);
  EndGame();
}

bool TRIVIA_GameManager::IsGameOver() const { return timeManager->IsGameOver() || lifeManager->IsGameOver(); }

// The end of a lost game. Input is turned on again here because the routine that would have done
// so may have been stopped. With a video available the result is held back until
// VideoCompleteCallBack; without one it is shown at once.
void TRIVIA_GameManager::EndGame() {
  isEnded = true;
  timeManager->PasueTimer();
  Screen().EnableInput();
  if (AdManager::Instance()->IsVideoAdAvailable()) {
    Screen().ShowWatchVideoPanel();
    gamePausedAtWatchVideo = true;
  } else {
    ShowEnd(false);
  }
}

// Whether the player won matters to the contest's end screen alone; outside a contest the
// game-over screen gets the number of right answers.
void TRIVIA_GameManager::ShowEnd(bool won) {
  isEnded = true;
  timeManager->PasueTimer();
  TRIVIA_UIManager& screen = Screen();
  if (IsContest()) {
    if (screen.ContestEndScreen) screen.ContestEndScreen->triviaWon = won;
    screen.DisableEverything();
    SetActive(screen.ContestEndScreen, true);
  } else {
    ShowGameOver();
  }
}

void TRIVIA_GameManager::ShowGameOver() { Screen().ShowGameOver(rightAnswers); }

// An unfinished video ends the game as lost. A finished one lets the clock run again, gives extra
// time and lives, and asks a new question under the old number.
void TRIVIA_GameManager::VideoCompleteCallBack(bool videoWatchStatus) {
  gamePausedAtWatchVideo = false;
  if (!videoWatchStatus) return ShowEnd(false);
  isEnded = false;
  timeManager->ResumeTimer();
  timeManager->GiveReward();
  lifeManager->GiveReward();
  // A contest's pool is not refilled, and the question missed may have been its last.
  if (IsContest() && dataReader->AreAllQuestionsCompleted()) dataReader->AddOneQuestion();
  ShowNextQuestion(false);
  TRIVIA_UIManager& screen = Screen();
  SetActive(screen.QuestionPopup_panel, true);
  SetActive(screen.Continue_panel, false);
}

// Puts the streak, the counter, the lives and the pool back before the start screen appears. The
// questions come from the list already downloaded, so nothing is fetched again.
void TRIVIA_GameManager::RestartGame() {
  Screen().SetDefaultLayout(false);
  powerupManager->correctStreak = 0;
  powerupManager->UpdatePowerups();
  questionCounter = 0;
  lifeManager->StartGame();
  dataReader->ResetData(questionsToFetch);
  Screen().ShowGameStart();
}

}  // namespace taviq
