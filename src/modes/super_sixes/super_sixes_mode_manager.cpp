/*
 * Keeps the ladder of hitting challenges, loads the match for the chosen one and passes it each
 * frame and each landing. `currentChallenge` points into the ladder or at `contestChallenge`, so
 * neither may be moved or refilled during an attempt. The manager also holds the unused extra
 * chances and answers distance questions from the show ball's position and predicted landing.
 */
#include "modes/super_sixes/super_sixes_mode_manager.h"

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "delivery/ball/batting_ball.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/teams/team_names.h"
#include "modes/challenges/challenge.h"
#include "modes/challenges/challenge_launch.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr int kMostUnusedChances = 3;
constexpr int kMostChancesPerAttempt = 5;

/// The show ball of the current hit; null between hits.
const HitSixerModeBattingBall* StruckBall() {
  const SceneObject* ball = scenes::FindWithTag("FAKEBALL");
  return ball ? ball->Get<HitSixerModeBattingBall>() : nullptr;
}

float MetresFromBatsman(Vec3 point) {
  return glm::distance(PlayerManagement::Instance()->batsman->Object().Position(), point);
}

}  // namespace

void SuperSixesModeManager::OnCreate() {
  // The manager has to outlive LoadLevel(), since the stadium plays the challenge that was chosen
  // before it.
  SetDoNotDestroyOnLoad(true);
  // Entries that are not objects are skipped, so the stored index counts usable challenges, not
  // JSON entries.
  for (const Json& record : DataManager::Instance()->superSixesChallenges.Items())
    if (record.IsObject()) superSixesChallenges.push_back(SuperSixesChallenge::FromJson(record));
  hitSixerBallHitTheGround.Connect(this, &SuperSixesModeManager::OnBallHitTheGround);
}

void SuperSixesModeManager::OnFrame() {
  // `currentChallenge` stays set after its match; the mode check keeps it from being updated in
  // other modes.
  if (currentChallenge && IsMode(GameMode::HitSixer)) currentChallenge->UpdateProgress();
}

void SuperSixesModeManager::OnBallHitTheGround() {
  if (currentChallenge) currentChallenge->OnBallHitTheGround();
}

int SuperSixesModeManager::CurrentChallengeindex() const {
  // A negative stored index is read as the first challenge.
  return std::max(SaveManager::GetInt(Prefs::kSuperSixesCurrentIndex), 0);
}

void SuperSixesModeManager::SetCurrentChallengeindex(int index) {
  SaveManager::SetInt(Prefs::kSuperSixesCurrentIndex, index);
}

SuperSixesChallenge* SuperSixesModeManager::GetCurrentChallenge() {
  return NextToPlay(superSixesChallenges, CurrentChallengeindex());
}

void SuperSixesModeManager::StartSuperSixesMode() {
  if (SuperSixesChallenge* challenge = GetCurrentChallenge()) Start(*challenge);
}

// Borrows fields of a general task: the target score is the distance, the overs limit the number
// of balls and the boundaries the recommended bat. A task with 70 and 3 asks for one hit of 70
// metres within three balls, as the number of hits stays unset.
void SuperSixesModeManager::StartSuperSixerModeAsAContestChallenge(const Challenge& task) {
  const ChallengeConditions& goal = task.primaryConditions;
  SuperSixesChallenge& challenge = contestChallenge.emplace();
  challenge.isSixesChallenge = false;
  challenge.challengeConditions = {.targetDistance = goal.targetScore, .chances = goal.oversLimit};
  challenge.recommendedBatID = goal.boundaries;
  challenge.storyTitle = "SUPERSIXES";
  challenge.storyGameplay = task.storyGameplay;
  challenge.playerNation = task.playerNation;
  challenge.opponentNation = task.opponentNation;
  Start(challenge);
}

// The reset clears what an earlier attempt left behind, including unused extra chances. Mode and
// teams are set before the level is loaded, so that they are in place when it starts.
void SuperSixesModeManager::Start(SuperSixesChallenge& challenge) {
  currentChallenge = &challenge;
  challenge.Resetchallenge();
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::HitSixer;
  game.teamA = ToNation(challenge.playerNation);
  game.teamB = ToNation(challenge.opponentNation);
  game.LoadLevel(Scenes::InGameStadium_Ice);
}

float SuperSixesModeManager::GetCurrentChallengeTargetDistance() const {
  return currentChallenge ? static_cast<float>(currentChallenge->challengeConditions.targetDistance) : 0;
}

float SuperSixesModeManager::GetCurrentChallengePresentDistance() const {
  return currentChallenge ? currentChallenge->dist : 0;
}

// Without the extra chances, so GetRemainingChance() can be higher: 3 chances and 1 extra give 3
// here and 4 there. Negative when the balls are not limited.
int SuperSixesModeManager::GetTotalChance() const {
  return currentChallenge ? currentChallenge->challengeConditions.chances : 0;
}

int SuperSixesModeManager::GetRemainingChance() const {
  return currentChallenge ? currentChallenge->RemainingChances() : 0;
}

// A verdict stops the counting of balls, so missedCount keeps the value it had at the win.
bool SuperSixesModeManager::IsBonusAvalilable() const {
  return currentChallenge && currentChallenge->challengeStatus == ChallengeStatus::Completed &&
         currentChallenge->missedCount == 0;
}

void SuperSixesModeManager::OnWatchingVideoAd(bool isWatched) {
  // With three unused extras a video changes nothing. A legal ball lowers earnChances and makes
  // room again.
  if (!isWatched || !currentChallenge || earnChances >= kMostUnusedChances) return;
  ++earnChances;
  if (currentChallenge->earnChance < kMostChancesPerAttempt) ++currentChallenge->earnChance;
}

bool SuperSixesModeManager::WillBallCrossTarget() const {
  const HitSixerModeBattingBall* ball = StruckBall();
  return ball && MetresFromBatsman(ball->firstGroundedPosition) > GetCurrentChallengeTargetDistance();
}

// Measured from the world's origin, where WillBallCrossTarget() measures from the batsman. With
// the batsman at z = -10, a landing at z = 75 is 85 metres from him but 75 here.
bool SuperSixesModeManager::WillBallCrossASpecificDistance(float metres) const {
  const HitSixerModeBattingBall* ball = StruckBall();
  return ball && glm::length(ball->firstGroundedPosition) > metres;
}

// Uses where the ball is now, not where it will land.
bool SuperSixesModeManager::HasBallCrossedaSpecificDistance(float metresFromBatsman) const {
  const HitSixerModeBattingBall* ball = StruckBall();
  return ball && MetresFromBatsman(ball->Object().Position()) > metresFromBatsman;
}

}  // namespace taviq
