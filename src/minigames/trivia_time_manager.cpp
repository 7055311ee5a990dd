/*
 * Counts the quiz's seconds down each frame and moves them by the configured amounts for answers
 * and videos. A penalty may take the time below zero; the next running frame sets it to 0 and
 * reports time over.
 */
#include "minigames/trivia_time_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_game_manager.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq {
namespace {

const TRIVIA_ConfigReader& Config() { return *TRIVIA_ConfigReader::Instance(); }

}  // namespace

void TRIVIA_TimeManager::StartGameTimer() {
  // `pauseTimer` is left as it was, so a paused clock waits for `ResumeTimer`.
  remainingTime = Config().totalTime;
  gameStarted = true;
}

void TRIVIA_TimeManager::CorrectAnswerTimerUpdate() { remainingTime += Config().correctAnsTime; }

void TRIVIA_TimeManager::WrongAnswerTimerUpdate() { remainingTime -= Config().wrongAnsTime; }

void TRIVIA_TimeManager::GiveReward() { remainingTime += Config().rewardVideoTime; }

void TRIVIA_TimeManager::OnFrame() {
  if (!IsRunning()) return;
  remainingTime -= time::Delta();
  if (remainingTime <= 0) {
    remainingTime = 0;
    if (auto* game = Object().Get<TRIVIA_GameManager>()) game->ExcecuteTimeOver();
  }
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->UpdateTimer(GetRemainingTime());
}

}  // namespace taviq
