/*
 * Runs one attempt at a hitting challenge, from its JSON record to the verdict. StartChallenge()
 * starts listening for completed balls, which use up chances, while UpdateProgress() follows the
 * hit frame by frame. The landing freezes the distance and, if it decides the challenge, starts a
 * countdown. Judge() turns the end of that countdown into a win and spent chances into a failure,
 * and StopChallenge() queues the end of the match. Extra chances are tallied in the mode manager
 * too, so both counts have to change together.
 */
#include "modes/super_sixes/super_sixes_challenge.h"

#include <algorithm>
#include <utility>

#include "data/store_manager.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "hud/hud.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "modes/challenges/challenge_reader.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// Store ids, from the weakest bat to the strongest.
constexpr int kBatsByPower[] = {0, 3, 5, 4, 9, 1, 2, 6, 7, 8};
/// From the deciding landing to the win. The ball is counted later than this, which keeps a first-ball bonus alive.
constexpr float kWinDelaySeconds = 1;
/// A hit that will land this far from the middle of the ground gets the commentary and the siren.
constexpr float kBigHitMetres = 80;
// Measured from the batsman, unlike kBigHitMetres.
constexpr float kCommentaryFromMetres = 25;

SuperSixesModeManager& Mode() { return *SuperSixesModeManager::Instance(); }

/// The match ball while it is in play; else null.
SceneObject* LiveBall() {
  const GameMechanics* delivery = GameMechanics::Instance();
  SceneObject* ball = delivery ? delivery->bowlingBallObj.Get() : nullptr;
  return ball && ball->IsActive() ? ball : nullptr;
}

// A live ball proves that GameMechanics exists, so the second lookup needs no check of its own.
bool IsHitInFlight() {
  return LiveBall() &&
         GameMechanics::Instance()->ballMovementScriptObj->curBallState == BallMovement::BallState::BAT_HIT;
}

void RefreshHearts() {
  if (HUD* hud = HUD::Instance()) hud->RefreshSuperSixesHUD();
}

}  // namespace

SuperSixesChallenge SuperSixesChallenge::FromJson(const Json& record) {
  SuperSixesChallenge challenge;
  challenge.challengeID = ReadWholeNumber(record["ID"]);
  challenge.storyTitle = record["Title"].String();
  challenge.storyGameplay = record["Gameplay"].String();
  challenge.playerNation = ReadStoryModeNation(record["Team1"].String());
  challenge.opponentNation = ReadStoryModeNation(record["Team2"].String());
  challenge.rewardType = record["RewardType"].String();
  challenge.rewardItem = record["RewardItem"].String();
  challenge.bonusType = record["BonusType"].String();
  challenge.bonusItem = record["BonusItem"].String();
  challenge.challengeConditions = {ReadWholeNumber(record["TS"]), ReadWholeNumber(record["OL"]),
                                   ReadWholeNumber(record["AC"])};
  challenge.recommendedBatID = ReadWholeNumber(record["RecommendedBat"]);
  return challenge;
}

// Leaves the status and the manager's earnChances alone; the two callers treat those differently.
void SuperSixesChallenge::ClearAttempt() {
  dist = 0;
  missedCount = earnChance = longHits = 0;
  ballHitGround = challengeTextSet = commentryPlayed = false;
  secondsToWin.reset();
}

// Extra chances still unused in the manager carry over into the new attempt. They are copied after
// ClearAttempt(), which would wipe them.
void SuperSixesChallenge::StartChallenge() {
  ClearAttempt();
  challengeStatus = ChallengeStatus::InProgress;
  earnChance = Mode().earnChances;
  // Reading the retry flag also clears it, so a retry skips the intro just once.
  if (!std::exchange(GameManager::Instance()->hitSixerRetryClicked, false))
    CommentVariant(CommentType::HitSixerIntro_1, 3, true);
  events::AddListener(this, &SuperSixesChallenge::OnBallCompleted);
}

// Unlike StopChallenge(), this queues no end of the match. The hearts are refreshed last, after
// both tallies have been cleared.
void SuperSixesChallenge::Resetchallenge() {
  ClearAttempt();
  challengeStatus = ChallengeStatus::None;
  events::RemoveListener(this, &SuperSixesChallenge::OnBallCompleted);
  Mode().earnChances = 0;
  RefreshHearts();
}

// The status check makes the first verdict final: a FinishChallenge() that comes after a win
// changes nothing. The status is set before the event is queued, so whoever handles the event can
// read the verdict.
void SuperSixesChallenge::StopChallenge(ChallengeStatus status) {
  if (challengeStatus != ChallengeStatus::InProgress) return;
  challengeStatus = status;
  events::RemoveListener(this, &SuperSixesChallenge::OnBallCompleted);
  events::Queue(MatchCompletedEvent{});
}

void SuperSixesChallenge::FinishChallenge() {
  StopChallenge(IsAchieved() ? ChallengeStatus::Completed : ChallengeStatus::Failed);
}

void SuperSixesChallenge::OnBallCompleted(const BallCompleted& event) {
  const BallData& ball = event.ballData;
  if (GameManager::Instance()->isTutorialActive || !ball.scoreInfo || ball.ballType != BallType::Valid) return;
  ++missedCount;
  // Extra chances are used up before the challenge's own. With 3 chances and 1 extra, the first
  // legal ball leaves RemainingChances() at 3 + 1 - 1 = 3 and earnChances at 0.
  Mode().earnChances = std::max(Mode().earnChances - 1, 0);
  RefreshHearts();
}

void SuperSixesChallenge::OnBallHitTheGround() {
  // The exchange lets a hit count once, however often its landing is reported. UpdateProgress()
  // clears the flag when no hit is in flight.
  if (challengeStatus != ChallengeStatus::InProgress || std::exchange(ballHitGround, true)) return;
  const bool isLongEnough = dist >= static_cast<float>(challengeConditions.targetDistance);
  if (isLongEnough) ++longHits;
  // The landing ball has not been counted yet, so the last ball still sees one chance left and can
  // win. A countdown that is already running is not restarted by a later hit.
  if (!secondsToWin && HasChancesLeft() && IsAchieved()) secondsToWin = kWinDelaySeconds;

  if (HUD* hud = HUD::Instance()) {
    hud->SetAchievedDistanceMarkerUI(dist);
    hud->SetDistanceAchievedStatusIndicator(isLongEnough);
  }
  if (GameMechanics* delivery = GameMechanics::Instance();
      delivery && Mode().WillBallCrossASpecificDistance(kBigHitMetres))
    delivery->PlayAudio(AudioStates::HitSixerCheerLeaderSound);
}

bool SuperSixesChallenge::HasChancesLeft() const { return challengeConditions.chances < 0 || RemainingChances() > 0; }

// Zero remaining chances still pass, because the last ball may be counted before the verdict. A
// distance without a number of hits needs one long hit. Without a distance, having a chance limit
// is enough; with neither condition the answer is false.
bool SuperSixesChallenge::IsAchieved() const {
  const SuperSixesChallengeConditions& goal = challengeConditions;
  if (goal.chances >= 0 && RemainingChances() < 0) return false;
  return goal.targetDistance >= 0 ? longHits >= std::max(goal.noOftimeToAchieve, 1) : goal.chances >= 0;
}

bool SuperSixesChallenge::IsChallengeFinished() const {
  return challengeStatus == ChallengeStatus::Completed || challengeStatus == ChallengeStatus::Failed;
}

void SuperSixesChallenge::UpdateProgress() {
  if (challengeStatus != ChallengeStatus::InProgress) return;
  // The HUD is tested first, so the flag is not spent on frames before the HUD exists.
  if (HUD::Instance() && !std::exchange(challengeTextSet, true)) ShowChallengeOnHud();
  if (IsHitInFlight()) {
    TrackHit();
  } else {
    // Between hits both flags are made ready for the next one.
    ballHitGround = commentryPlayed = false;
    if (HUD* hud = HUD::Instance()) hud->ResetDistanceTrackingProgress();
  }
  Judge();
}

void SuperSixesChallenge::ShowChallengeOnHud() {
  HUD& hud = *HUD::Instance();
  hud.DisplayCurrentChallengeNumber(challengeID, Count(Mode().superSixesChallenges));
  hud.RefreshSuperSixesHUD();
  const int rank = IndexOf(kBatsByPower, StoreManager::Instance()->equippedBatId);
  // Ranks are compared, not ids: bat 5 has rank 2 and is too weak where bat 9, rank 4, is
  // recommended, while bat 7 has rank 8 and will do. An equipped bat that is not in the list
  // counts as too weak, except in a contest task.
  const bool isBatTooWeak = rank < 0 ? !IsPlayingContestTask() : rank < IndexOf(kBatsByPower, recommendedBatID);
  if (isBatTooWeak)
    hud.ShowRecommendedBatPopup();
  else
    hud.HideRecommendedBatPopup();
}

// Needs a live ball, which UpdateProgress() has checked. After the landing it returns at once, so
// that the roll does not add to `dist`.
void SuperSixesChallenge::TrackHit() {
  if (ballHitGround) return;
  dist = glm::distance(PlayerManagement::Instance()->batsman->Object().Position(), LiveBall()->Position());
  if (HUD* hud = HUD::Instance()) {
    const auto target = static_cast<float>(challengeConditions.targetDistance);
    hud->SetDisplayProgressWindow(dist, target);
    if (dist >= target) hud->SetDistanceAchievedStatusIndicator(true);
  }
  // The hit must be bound for a big landing and already be well away from the bat. The flag keeps
  // this to one comment a hit.
  if (!commentryPlayed && Mode().WillBallCrossASpecificDistance(kBigHitMetres) &&
      Mode().HasBallCrossedaSpecificDistance(kCommentaryFromMetres)) {
    commentryPlayed = true;
    CommentVariant(CommentType::HitSixerHitSix_1, 5, true);
  }
}

// The countdown is looked at first, so the winning ball cannot fail the attempt by using the last
// chance meanwhile. Otherwise failure waits until the hit has landed or the ball is out of play.
void SuperSixesChallenge::Judge() {
  if (secondsToWin) {
    *secondsToWin -= time::Delta();
    if (*secondsToWin <= 0) StopChallenge(ChallengeStatus::Completed);
  } else if (!HasChancesLeft() && (ballHitGround || !LiveBall())) {
    StopChallenge(ChallengeStatus::Failed);
  }
}

}  // namespace taviq
