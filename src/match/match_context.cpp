/*
 * Answers questions about the match from the game manager, the mode and the session manager.
 */
#include "match/match_context.h"

#include "contests/zorl_contest_manager.h"
#include "framework/game_manager.h"
#include "match/session_manager.h"

namespace taviq {

bool AreReplaysAllowed() { return GameManager::Instance()->projectSettings.allowReplaySystem; }

bool IsShowSkipped() {
  const SessionManager* sessions = SessionManager::Instance();
  // Without a session manager, only the tutorial and the mode decide.
  return GameManager::Instance()->isTutorialActive || IsSpecialMode() ||
         (sessions && (sessions->isAutoSessionInProgress || sessions->isInningsDeclared));
}

}  // namespace taviq
