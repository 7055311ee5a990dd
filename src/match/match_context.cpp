#include "match/match_context.h"

#include "contests/zorl_contest_manager.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "match/session_manager.h"

namespace taviq {

GameMode CurrentMode() { return GameManager::Instance()->gameMode; }

GameType Edition() { return GameManager::Instance()->projectSettings.gameType; }

bool AreReplaysAllowed() { return GameManager::Instance()->projectSettings.allowReplaySystem; }

bool IsPlayingContestTask() { return ZorlContestManager::Instance()->isPlayingContestTask; }

bool IsSpecialMode() { return GameManager::Instance()->IsSpecialMode(); }

bool IsScriptedMode() { return IsMode(GameMode::Story, GameMode::Series, GameMode::DailyChallenge); }

bool IsShowSkipped() {
  const SessionManager* sessions = SessionManager::Instance();
  return GameManager::Instance()->isTutorialActive || IsSpecialMode() ||
         (sessions && (sessions->isAutoSessionInProgress || sessions->isInningsDeclared));
}

void OpenScreen(UIScreenID screen, bool disableCurrentScreen) {
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->GoToScreen(screen, disableCurrentScreen);
}

}  // namespace taviq
