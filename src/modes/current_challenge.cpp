/*
 * Picks the challenge pointer out of the manager that runs the current game mode, so shared code
 * need not know which one that is. It is read afresh on every call, and in the daily, dominator
 * and series modes it stays null until a challenge has been started.
 */
#include "modes/current_challenge.h"

#include "framework/game_mode.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {

Challenge* CurrentChallenge() {
  switch (CurrentMode()) {
    case GameMode::Challenge:
    case GameMode::MultiPlayerChallenge:
      return ChallengeManager::Instance()->currentChallenge;
    case GameMode::Story:
      return StoryModeManager::Instance()->currentStoryChallenge;
    case GameMode::Series:
      return SeriesModeManager::Instance()->currentSeriesChallenges;
    case GameMode::DailyChallenge:
      return DailyTaskManager::Instance()->currentTask;
    case GameMode::Dominator:
      return DominatorModeManager::Instance()->currentChallenge;
    default:
      return nullptr;
  }
}

}  // namespace taviq
