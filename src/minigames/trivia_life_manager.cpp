#include "minigames/trivia_life_manager.h"

#include <algorithm>

#include "contests/zorl_contest_manager.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq {
namespace {

bool IsContest() { return ZorlContestManager::Instance()->isPlayingContestTask; }

}  // namespace

void TRIVIA_LifeManager::StartGame() {
  totalLifes = IsContest() ? 1 : TRIVIA_ConfigReader::Instance()->totalLives;
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->ResetLifestoTotalLifes(totalLifes);
}

void TRIVIA_LifeManager::WrongAnswerSelected() {
  // Lives below none would swallow the next video's reward.
  const int lost = std::clamp(TRIVIA_ConfigReader::Instance()->wrongAnsLife, 0, std::max(totalLifes, 0));
  totalLifes -= lost;
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->DeductLives(lost);
}

void TRIVIA_LifeManager::GiveReward() {
  totalLifes = IsContest() ? 1 : totalLifes + TRIVIA_ConfigReader::Instance()->rewardVideoLives;
  // The row is built again, since a time-over ending can leave an icon for a life that is still there.
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->ResetLifestoTotalLifes(totalLifes);
}

}  // namespace taviq
