/*
 * Sorts what the ball touches by tag and curBallState, turns it into a dismissal, a deflection or
 * a hit wicket, and closes the delivery. OnFrame also looks for a ball that has come to rest or
 * crossed the rope. The end of the ball is BowlerBackToBowlingMark, mostly scheduled through
 * InvokeResetSequence; it either goes straight to BallDataCompleted or waits for the online
 * record. SetBallInfo can be reached from both the rope and the end of the ball, and
 * isBallDataFilled keeps the score from going out twice.
 */
#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/stumps.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/effects/particle_manager.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/commentary/comment.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using enum BallMovement::BallState;

constexpr float kBoardsRebound = 0.8f;
constexpr float kDeadBallSeconds = 1;
constexpr float kWicketSeconds = 2;
/// The voice comes in as the crash of the stumps dies away.
constexpr float kBowledCallSeconds = 0.3f;

// Both limits are squares, to be compared with SquaredLength: 1.5 is a speed of about 1.2 m/s, and
// 8 is about 2.8 m/s.
constexpr float kRestSpeedSquared = 1.5f;
constexpr float kSpecialModeRestSpeedSquared = 8;
constexpr float kRestHeight = 0.2f;

constexpr float kGiveUpMetres = 3.5f;      // Inside the rope.
constexpr float kBoundaryCallHeight = 2;   // A ball beyond the rope is called once it is this low...
constexpr float kOutOfGroundMetres = 115;  // ...or this far away.

void ShowWaitingPanel(bool isShown) {
  if (HUD* hud = HUD::Instance()) hud->EnableMultiplayerLoadingUI(isShown);
}

}  // namespace

// The ropes ignore a DEFLECTED ball, so one that comes off the batsman does not bounce back from
// the boards but keeps its state. For others the factor of 0.8 turns 20 m/s into 16.
void BallMovement::OnContact(const Contact& contact) {
  const std::string& tag = contact.other.Tag();
  if (tag == "Pads" || tag == "Body") {
    OnBatsmanContact(contact, tag == "Pads" ? BodyHitType::PADS : BodyHitType::BODY);
  } else if (tag == "Wickets") {
    OnStumpsContact(contact);
  } else if (tag == "BoundaryRopes" && curBallState != DEFLECTED) {
    friction = GameManager::Instance()->projectSettings.ballFriction;
    BallOnCollision(contact.bodyPosition, contact.normal, kBoardsRebound, OUT_OF_BOUNDARY);
  }
}

void BallMovement::OnBatsmanContact(const Contact& contact, BodyHitType part) {
  GameMechanics& mechanics = Mechanics();
  const bool isDelivery = curBallState == BOWLING;
  const bool isThrown = curBallState == FIELDER_TO_TARGET || curBallState == DIRECT_TROW;
  // Only a delivery or a throw counts. Once the first touch has made the ball DEFLECTED, a second
  // touch of pads or body ends here.
  if (mechanics.isConnectionPossibleWithBat || !(isDelivery || isThrown)) return;
  if (isDelivery) {
    // A ball that touches the batsman is no wide, so the call is taken back before the ball is
    // scored. This stands above the online return so that it holds in online matches too.
    if (mechanics.ballType == BallType::Wide) mechanics.ballType = BallType::Valid;
    mechanics.byesType = ByesType::LegBye;
  }
  // Two devices would never agree on a deflection.
  if (IsOnlineMatch()) return;

  mechanics.DisableBowlingCtrls();
  mechanics.InitiateDeviceVibration();
  mechanics.PlayAudio(part == BodyHitType::PADS ? AudioStates::Ball_Hit_Pad : AudioStates::Ball_Body);
  // For a throw this stays null: the ball still deflects, but the striker plays no reaction.
  if (MyPlayer* batsman = isDelivery ? play::Striker() : nullptr) {
    batsman->PlayerAnimationSys().SetBatsmanGotHitID(ToInt(part));
    batsman->PlayerAnimationSys().ResetTrigger("Play");
  }
  // A throw cannot be leg before. isFirstBounce is still true here for a ball that has not
  // pitched, and it is read before the rebound starts a new flight.
  const bool isOut = isDelivery && mechanics.CheckForLBW(isFirstBounce, ballPitchPos);
  BallOnCollision(contact.bodyPosition, contact.normal, kDeadRebound, isOut ? BODYHIT_LBW : DEFLECTED);
  if (isOut) {
    InvokeResetSequence(kWicketSeconds);
  } else if (play::IsUserBatting()) {
    play::ShowRunButton(false);
  }
}

void BallMovement::OnStumpsContact(const Contact& contact) {
  // A throw may break either wicket, so it is dealt with before the test for the striker's end.
  if (curBallState == DIRECT_TROW) return OnDirectHit(contact);
  GameMechanics& mechanics = Mechanics();
  if (!mechanics.IsStrikersWicket(contact.other.Object())) return;
  // The shot is timed in frames and the ball in steps; a slow frame must not bowl a batsman who played in time.
  if (mechanics.IsTimelyContactDue()) return mechanics.EnableBattingBall();
  // OnBowled leaves the ball in WICKET_HIT, which is not in this list, so touching another stump
  // does not bowl him again. A type that is already Bowled also blocks the call, except when
  // bowling online, where the type is not considered.
  const bool isLive = curBallState == BOWLING || curBallState == BAT_HIT || curBallState == DEFLECTED;
  if (isLive && (mechanics.wicketType != WicketType::Bowled || IsBowlingOnline())) OnBowled(contact);
}

// On a free hit the stumps still break and the ball still dies, but no wicket type is set and
// nobody celebrates.
void BallMovement::OnBowled(const Contact& contact) {
  GameMechanics& mechanics = Mechanics();
  play::ShowRunButton(false);
  if (ParticleManager* effects = ParticleManager::Instance()) {
    effects->PlayParticles(ParticleManager::ParticleType::BOWLED, contact.point);
  }
  mechanics.DisableBowlingCtrls();
  mechanics.SetBowlingSideStumping(false);
  mechanics.PlayStumps(Stumps::kBrokenByBall);
  StartRoutine(BowledSound());
  if (PlayerManagement* players = PlayerManagement::Instance(); players && !play::IsFreeHit()) {
    players->OnBowled();
    mechanics.SetWicketType(WicketType::Bowled);
    Invoke([] { CommentVariant(CommentType::BOWLED_1, 4, true); }, kBowledCallSeconds);
    players->CelebratePlayers(WicketType::Bowled);
  }
  BallOnCollision(contact.bodyPosition, contact.normal, kDeadRebound, WICKET_HIT);
  InvokeResetSequence(kWicketSeconds);
}

Routine BallMovement::BowledSound() {
  Mechanics().PlayAudio(AudioStates::Bowled, 1);
  co_await Seconds(0.5f);
  // The striker is looked up after the half-second wait, not at the moment of contact. That is
  // well inside the two seconds before the normal reset.
  const bool isHomeWicket = play::IsComputer(play::Striker());
  Mechanics().PlayAudio(isHomeWicket ? AudioStates::Bowled_CrowdNoise : AudioStates::CrowdApalause, 0.75f);
}

void BallMovement::OnDirectHit(const Contact& contact) {
  GameMechanics& mechanics = Mechanics();
  play::ShowRunButton(false);
  mechanics.PlayAudio(AudioStates::Appeal);
  mechanics.PlayStumps(Stumps::kBrokenByBall);
  mechanics.PlayAudio(AudioStates::RunOut);
  ReplaySystem::RecordCriticalPoint(ReplayType::RunOut);
  // It is a run out only if a batsman is running at the moment of contact. Otherwise the hit is
  // passed on as stumped and sets no wicket type here.
  if (PlayerManagement* players = PlayerManagement::Instance(); players && players->IsEitherBatsmanRunning()) {
    const InGameManager* match = InGameManager::Instance();
    if (Commentator* voice = match ? match->CommentatorVO() : nullptr) {
      voice->PlayWithTImeGap(CommentType::RUNOUT_DIRECTHIT, true, 1.35f);
    }
    mechanics.SetWicketType(WicketType::Runout);
    players->CelebratePlayers(WicketType::Runout);
  } else {
    mechanics.SetIsStumped(true);
  }
  // Leaving DIRECT_TROW also stops the thrower's clock.
  BallOnCollision(contact.bodyPosition, contact.normal, kDeadRebound, WICKET_HIT);
  InvokeResetSequence(kDeadBallSeconds);
}

void BallMovement::OnFrame() {
  if (curBallState == NONE) return;
  timeToEnableRunButton -= time::Delta();
  if (IsBowlingOnline()) FollowOnlineOpponent();
  // This is the square of the speed at the start of the current segment: 20 m/s is stored as 400.
  Mechanics().currBallSpeed = SquaredLength(velocityVector);
  // A ball in the hand or still waiting for its online release is neither at rest nor over the
  // rope, so neither test may end it.
  if (curBallState == FIELDER_HANDS || isInitBallOnUpdate || !IsRunning()) return;

  if (HasStopped()) {
    // The state changes before the reset is scheduled, because OnFrame returns early in NONE and
    // so does not schedule another reset on every frame of the delay.
    ChangeBallState(NONE);
    InvokeResetSequence(kDeadBallSeconds);
  } else {
    WatchBoundary();
  }
  if (curBallState == BOWLING && timeToEnableRunButton < 0 && !isRunButtonEnabled && play::IsUserBatting()) {
    isRunButtonEnabled = true;
    play::ShowRunButton(true);
  }
}

// Polls for two separate waits: the record at the end of a ball and the release at the start of
// one. isBallReceived is cleared before the ball is completed, so one record completes one ball.
void BallMovement::FollowOnlineOpponent() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  if (isBallReceived && network.isBallDataDone) {
    isBallReceived = false;
    ShowWaitingPanel(false);
    network.SetEventState(NetEvent::BALLDATADONE);
    BallDataCompleted();
  }
  if (isInitBallOnUpdate && network.battingAttribs.isBallReleased == 1) {
    ShowWaitingPanel(false);
    InitBall();
  }
}

bool BallMovement::HasStopped() const {
  // A rolling ball is held on the ground, so the rise of its hops is no speed. Each hop lands up to a step late and
  // takes back what its bounce cost, so that rise settles anywhere up to 0.9 m/s instead of dying away; counted in,
  // it kept a ball that had all but stopped in play for seconds longer, by how the steps happened to fall.
  const float speedSquared = SquaredLength(enableRoll ? WithY(velocityVector, 0) : velocityVector);
  // Here the height does not matter: a hit at 2.5 m/s has a square of 6.25, below 8, and is over
  // even in the air.
  if (IsSpecialMode() && curBallState != BOWLING && curBallState != DEFLECTED) {
    if (speedSquared < kSpecialModeRestSpeedSquared) return true;
  }
  // Elsewhere only a loose ball can come to rest. It must also be within 0.2 of the ground, so a
  // slow ball that is still dropping plays on.
  const bool isLoose = curBallState == DEFLECTED || curBallState == KEEPER_MISSED || curBallState == OUT_OF_BOUNDARY;
  return isLoose && speedSquared < kRestSpeedSquared && Object().Position().y <= kRestHeight;
}

// With a fourRadius of 70, the fielders give up beyond 66.5 and the ball is scored beyond 70. The
// boundary is called once the ball is below 2 m or more than 115 m out. Distances are level,
// measured from the scoring centre.
void BallMovement::WatchBoundary() {
  const ScoreManager* scoring = ScoreManager::Instance();
  if (!scoring) return;
  const Vec3 position = Object().Position();
  const float distance = Length(WithY(position - ScoreManager::kScoringCenter, 0));
  if (distance > scoring->fourRadius - kGiveUpMetres) isFakeBoundary = true;
  if (distance <= scoring->fourRadius || isOutOfBoundary) return;

  // Runs on each frame until the boundary is called, but only the first one scores.
  SetBallInfo();
  if (position.y >= kBoundaryCallHeight && distance <= kOutOfGroundMetres) return;
  isOutOfBoundary = true;
  ReplaySystem::RecordCriticalPoint(ReplayType::Boundary);
  if (IsMode(GameMode::HitSixer)) return;
  InvokeResetSequence(kDeadBallSeconds);
  // The predicted landing decides the comment, not the present height. With a radius of 70, a
  // landing at 72 is a six and one at 60 a four.
  if (Distance(firstGroundPos, ScoreManager::kScoringCenter) >= scoring->fourRadius) {
    CommentVariant(CommentType::SIX_1, 5);
  } else if (Mechanics().ballType != BallType::Wide) {
    CommentVariant(CommentType::FOUR_1, 5);
  }
}

void BallMovement::HitSixerBallHitTheGround() {
  // The show ball goes 0.3 seconds before the reset. If the match ball is already inactive, its
  // delivery has ended and no reset is scheduled.
  if (showBall) showBall->Destroy(2.5f);
  if (Object().ActiveSelf()) Invoke(&BallMovement::BowlerBackToBowlingMark, 2.8f);
}

void BallMovement::InvokeResetSequence(float seconds) {
  play::ShowRunButton(false);
  Invoke(&BallMovement::BowlerBackToBowlingMark, IsSpecialMode() ? 0 : seconds);
}

void BallMovement::BowlerBackToBowlingMark() {
  ReplaySystem::StopRecording();
  if (HUD* hud = HUD::Instance()) hud->StopGlassEffect();
  // Several endings may be pending for one ball, such as a wicket and a boundary. Dropping them
  // here keeps a late one from ending the ball again, or ending the next one.
  CancelAllInvokes();
  Mechanics().ResetPlayerStates();
  if (!CheckForMultiplayerBallData()) BallDataCompleted();
}

// True means that the record is still awaited: BallDataCompleted is then left to
// FollowOnlineOpponent and the ball object stays active. A bot has no device to wait for.
bool BallMovement::CheckForMultiplayerBallData() {
  if (!IsBowlingOnline() || MatchMaker::Instance()->IsBot()) return false;
  NetworkEventManager& network = *NetworkEventManager::Instance();
  if (network.isBallDataDone) return false;
  network.SetEventState(NetEvent::WAIT_FORBALL_DATA);
  isBallReceived = true;
  ShowWaitingPanel(true);
  return true;
}

void BallMovement::BallDataCompleted() {
  const SessionManager* session = SessionManager::Instance();
  // Scoring comes before the object is switched off, as it reads the ball's state and position.
  if (!session || !session->isAutoSessionInProgress) SetBallInfo();
  if (HUD* hud = HUD::Instance()) hud->UpdateTimingText("");
  Mechanics().SetToDirectionSelection();
  Object().SetActive(false);
}

void BallMovement::SetBallInfo() {
  predictionDone = false;
  // Sets the flag and tests its old value in one step, so a second call returns before it
  // broadcasts anything.
  if (std::exchange(isBallDataFilled, true)) return;
  GameMechanics& mechanics = Mechanics();
  const bool isPlayedOut = curBallState == BAT_HIT && IsSpecialMode();
  if (ScoreManager* scoring = ScoreManager::Instance(); scoring && isPlayedOut) {
    scoring->BroadCastScoreEvent(mechanics.pointsArr[mechanics.PredictedPath().size()].pos, GetPredictedGroundPos());
  } else if (scoring) {
    // In a fielder's hand the ball has not reached the rope, however near it he stands.
    scoring->BroadCastScoreEvent(curBallState == FIELDER_HANDS ? Vec3(0) : Object().Position(), firstGroundPos);
  }
  // The ball is recorded while its wicket type still stands. Clearing the type first would lose
  // the wicket, and not clearing it would carry it into the next ball.
  mechanics.SetBallData();
  mechanics.SetWicketType(WicketType::None);
}

}  // namespace taviq
