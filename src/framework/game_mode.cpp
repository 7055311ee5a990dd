/*
 * Answers questions about the current game by reading the managers on every call, so a change of
 * mode shows at once.
 */
#include "framework/game_mode.h"

#include "contests/zorl_contest_manager.h"
#include "framework/game_manager.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {

GameType Edition() { return GameManager::Instance()->projectSettings.gameType; }

GameMode CurrentMode() { return GameManager::Instance()->gameMode; }

bool IsSpecialMode() { return GameManager::Instance()->IsSpecialMode(); }

bool IsScriptedMode() { return IsMode(GameMode::Story, GameMode::Series, GameMode::DailyChallenge); }

bool IsPlayingContestTask() { return ZorlContestManager::Instance()->isPlayingContestTask; }

bool IsOnlineMatch() { return IsMode(GameMode::MultiPlayer); }

// The mode is tested first, so offline both this and IsBowlingOnline are false, whatever isBatting
// holds.
bool IsBattingOnline() { return IsOnlineMatch() && NetworkEventManager::Instance()->isBatting; }

bool IsBowlingOnline() { return IsOnlineMatch() && !NetworkEventManager::Instance()->isBatting; }

}  // namespace taviq
