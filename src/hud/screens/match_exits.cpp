/*
 * Carries out the ways out of a match and the closing steps that its screens share. Each way out
 * releases the scene first, so that the pause, the time scale and the followed ball do not outlast
 * it, and then asks the game manager for a level. Putting a challenge or clock back is a separate
 * call, which has to come before the restart.
 */
#include "hud/screens/match_exits.h"

#include <utility>

#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/current_challenge.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

void ReleaseScene() {
  GameManager::Instance()->Pause(false);
  time::SetScale(1);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFollowBall(nullptr);
}

}  // namespace

void ResetCurrentChallenge() {
  if (Challenge* challenge = CurrentChallenge()) challenge->ResetChallenge();
  // The super-sixes challenge has its own type and manager, so it needs a reset of its own. In the
  // other modes the work ends here.
  if (!IsMode(GameMode::HitSixer)) return;
  if (SuperSixesChallenge* challenge = SuperSixesModeManager::Instance()->currentChallenge) challenge->Resetchallenge();
}

void ResetModeForRestart() {
  ResetCurrentChallenge();
  GameManager& game = *GameManager::Instance();
  if (game.gameMode == GameMode::TestMatch) game.numberOfOvers = TestMatchData::Instance()->oversLimitPerDay;
  if (game.gameMode == GameMode::TimerMode || game.gameMode == GameMode::Dominator) game.ResetTimerModeTime();
}

void QuitToMainMenu() {
  ReleaseScene();
  if (IsOnlineMatch()) NetworkEventManager::Instance()->StopClient(true);
  GameManager::Instance()->LoadLevel(Scenes::MainMenu);
}

void RestartMatch() {
  ReleaseScene();
  GameManager::Instance()->RestartLevel();
}

void StartNextChallenge() {
  ChallengeManager& list = *ChallengeManager::Instance();
  Challenge* next = list.NextChallenge();
  // At the end of the list nothing changes: the scene stays and the current challenge is kept.
  if (!next) return;
  list.currentChallenge = next;
  next->ResetChallenge();
  SessionManager::showNextChallenge = true;
  GameManager::Instance()->numberOfOvers = next->primaryConditions.oversLimit;
  RestartMatch();
}

void ReportTournamentResult() {
  InGameManager* match = InGameManager::Instance();
  // These tests come before the flag is touched, so a call made while there is no result yet does
  // not use up the one booking.
  if (!match || !IsMode(GameMode::Tournament) || !match->worldCupMatchResult) return;
  // The exchange returns the old value: the first call gets false and goes on, a second gets true
  // and stops.
  if (std::exchange(match->isResultReported, true)) return;
  WorldCup::Instance()->OnMatchComplete(*match->worldCupMatchResult);
}

void CheckIsPlayerConqueror() {
  for (const PointsTable* pool : {&WorldCup::Instance()->poolATable, &WorldCup::Instance()->poolBTable}) {
    const TeamStats* line = pool->Find(GameManager::Instance()->teamA);
    // With 3 played and 3 won the side qualifies, with 3 and 2 it does not. A pool without the
    // player's team gives null and is passed over.
    if (line && line->matchesPlayed == line->matchesWon)
      PluginController::CallAchivementID(AchievementNames::Conqueror);
  }
}

void CommentOnResult() {
  constexpr GameMode kCommented[] = {GameMode::Tournament, GameMode::Exibition, GameMode::QuickPlay};
  if (Includes(kCommented, CurrentMode())) Comment(CommentType::Ing_end, true);
}

void ShowBreakAdvert() {
  const SessionManager* session = SessionManager::Instance();
  if (!session || !session->isSessionCompletedByWatchingVideo) AdManager::Instance()->ShowInterstitial();
}

}  // namespace taviq
