/*
 * Starts a dominator challenge with the chosen batsman and handles the continue after a failed
 * attempt. The list is read from the game data once, at creation, and `currentChallenge` points to
 * the one being played. SaveChallenge() acts only while that challenge is in progress, and the
 * kind of its limit decides what the player gets.
 */
#include "modes/dominator/dominator_mode_manager.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "modes/challenges/challenge_launch.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

/// More than the clock lets anybody face.
constexpr int kOvers = 100;
constexpr int kContinueSeconds = 20;
constexpr int kCountdownSeconds = 5;

}  // namespace

void DominatorModeManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  dominatorChallengeList =
      ReadChallengeList(DataManager::Instance()->dominatorModeChallenges, ChallengeKind::Dominator);
}

void DominatorModeManager::OnFrame() {
  if (currentChallenge && IsMode(GameMode::Dominator)) currentChallenge->UpdateProgress();
}

void DominatorModeManager::StartDominatorMode(Challenge* challenge) {
  if (!challenge) return;
  currentChallenge = challenge;
  // The order needs a first place before the batsman can be put there. The change stays in the
  // challenge itself, so every start writes the present `battingStyle` over the last one.
  if (challenge->playerOrderList.empty()) challenge->playerOrderList.resize(1);
  challenge->playerOrderList.front() = battingStyle;
  SetUpChallengeMatch(GameMode::Dominator, *challenge);

  GameManager& game = *GameManager::Instance();
  // These settings follow the shared setup so that it cannot replace them.
  game.ResetTimerModeTime();
  game.SetBattingControlType(BattingControlsType::Swipe);
  game.numberOfOvers = kOvers;
  game.LoadLevel(game.GetRandomStadium());
}

void DominatorModeManager::SaveChallenge(bool isEarned) {
  if (!currentChallenge || currentChallenge->challengeStatus != ChallengeStatus::InProgress) return;
  const ChallengeConditions& goal = currentChallenge->primaryConditions;
  if (!isEarned) {
    if (HUD* hud = HUD::Instance()) hud->EnableDominatorReviveWindow(true);
  } else if (goal.oversLimit == Challenge::kUntimed) {
    // With an allowance of 5 the count goes back to 4, one short of the limit.
    currentChallenge->challengeProgressTracker.dotBalls = goal.dotBalls - 1;
  } else if (InGameManager* match = InGameManager::Instance()) {
    match->AddTime(kContinueSeconds);
    match->StartCoutnDown(kCountdownSeconds);
  }
}

}  // namespace taviq
