/*
 * Starting a challenge takes two steps: the mode, the sides and a cleared attempt are put in
 * place, then the ground is loaded, or merely restarted when the previous challenge was of the
 * same type.
 */
#include "modes/challenges/challenge_launch.h"

#include "framework/game_manager.h"
#include "framework/teams/team_names.h"
#include "modes/challenges/challenge.h"

namespace taviq {

void SetUpChallengeMatch(GameMode mode, Challenge& challenge) {
  GameManager& game = *GameManager::Instance();
  game.gameMode = mode;
  // The star always plays among India's eleven; a chapter's own side only picks the kit.
  game.teamA = mode == GameMode::Story ? Nation::India : ToNation(challenge.playerNation);
  game.teamB = ToNation(challenge.opponentNation);
  challenge.ResetChallenge();
}

void LoadChallengeScene(const Challenge& challenge, const Challenge* previous) {
  GameManager& game = *GameManager::Instance();
  // None does not count as a shared type, so two such challenges still load a ground.
  if (previous && previous->challengeType != ChallengeType::None && previous->challengeType == challenge.challengeType)
    game.RestartLevel();
  else
    game.LoadLevel(challenge.challengeType == ChallengeType::Keeping ? Scenes::KeeperMode : game.GetRandomStadium());
}

}  // namespace taviq
