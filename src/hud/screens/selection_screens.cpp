/*
 * Gives the selection screens their line on the innings and starts a challenge that is still
 * waiting.
 */
#include "hud/screens/selection_screens.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"

namespace taviq {

void ShowInningsState(const Component& screen) {
  const SessionManager& session = *SessionManager::Instance();
  const Nation side = session.GetCurrentBattingTeam();
  ShowFlag(Child(&screen, "InningsFlag"), side);
  // The slash in the score gives way to a dash, so "45/2" is shown as "45-2".
  WriteText(&screen, "InningsState",
            fmt::format("{}  {}  ({})", GameManager::Instance()->ConvertTeamName(side),
                        Replace(session.GetScoreInfo(), "/", "-"), session.GetTotalOversBowled()));
}

void StartChallengeIfDue() {
  const GameMode mode = CurrentMode();
  Challenge* challenge = mode == GameMode::Challenge || mode == GameMode::DailyChallenge ? CurrentChallenge() : nullptr;
  // The screens call this after each choice, so a challenge already in progress must not be
  // started again.
  if (challenge && challenge->challengeStatus != ChallengeStatus::InProgress) challenge->StartChallenge();
}

}  // namespace taviq
