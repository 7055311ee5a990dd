#include "delivery/ball/release_the_ball.h"

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/stumps.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "match/commentary/comment.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using BallState = BallMovement::BallState;

constexpr Vec3 kGripInLeftHand{0.043f, -0.032f, -0.118f};
constexpr float kOutOfGroundSeconds = 1.5f;
constexpr float kAimHeight = 0.3f;
constexpr float kCloseShareOfInfield = 0.4f;  // From this near, a fielder shies at the stumps.
constexpr float kLateThrowSeconds = 0.05f;
constexpr float kBrokenWicketSeconds = 2;

// Null where there is no GameMechanics. OnMessage tests this before DummyEvent, and OnFrame before
// BreakWicket, and those two use the result unchecked.
BallMovement* MatchBall() {
  const GameMechanics* mechanics = GameMechanics::Instance();
  return mechanics ? mechanics->ballMovementScriptObj.Get() : nullptr;
}

// Depends on the side chosen last, so ThrowBall sets that side before it aims.
Vec3 WicketThrownAt() {
  const SceneData& scene = *SceneData::Instance();
  return GameMechanics::Instance()->isBowlideSideStump ? scene.bowlingStumpsPos : scene.battingStumpsPos;
}

bool IsOnTheRun(const MyPlayer* player) { return player && player->runState == RunState::Running; }

}  // namespace

void ReleaseTheBall::OnCreate() {
  player = Object().Get<MyPlayer>();
  leftWristPos = Object().Find("L_Extra_J");
  hipTransfrom = Object().Find("I_R_Spline_01");
  if (wristPosTransfrom) ball = wristPosTransfrom->Find("Ball");
}

void ReleaseTheBall::OnMessage(const Message& message) {
  if (message.name == "PlaceBallInLeftHand") PlaceBallInLeftHand(message.number != 0);
  if (message.name == "EnableFakeBall") EnableFakeBall(message.number != 0);
  if (!MatchBall()) return;  // The same clips play in the menus.
  if (message.name == "InitBall") InitBall();
  if (message.name == "AttachBall") AttachBall();
  if (message.name == "ThrowBall") ThrowBall();
  if (message.name == "LookTowards") LookTowards();
  if (message.name == "DummyEvent") DummyEvent();
  if (message.name == "StartStump") StartStump();
  if (message.name == "RunOutTime") RunOutTime();
}

void ReleaseTheBall::EnableFakeBall(bool isShown) {
  if (const GameMechanics* mechanics = GameMechanics::Instance(); mechanics && isShown) mechanics->DressBall(ball);
  SetActive(ball, isShown);
}

void ReleaseTheBall::PlaceBallInLeftHand(bool isLeft) {
  SceneObject* hand = isLeft ? leftWristPos : wristPosTransfrom;
  if (!ball || !hand) return;
  ball->SetParent(hand, false);
  // The offset is relative to the hand, so it is set after the change of parent.
  ball->SetLocalPosition(isLeft ? kGripInLeftHand : Vec3(0));
}

SceneObject& ReleaseTheBall::Wrist() const { return wristPosTransfrom ? *wristPosTransfrom : Object(); }

void ReleaseTheBall::InitBall() {
  if (player) player->PlayerAnimationSys().SetPlayerType(PlayerRole::PT_Fielder);
  GameMechanics& mechanics = *GameMechanics::Instance();
  mechanics.ReleaseTheBall(Wrist().Position());
  mechanics.PlayAudio(AudioStates::BowlerSound);
}

void ReleaseTheBall::AttachBall() {
  if (BallMovement* matchBall = MatchBall()) matchBall->SetParent(Wrist());
}

void ReleaseTheBall::ThrowBall() {
  BallMovement* matchBall = MatchBall();
  const PlayerManagement* players = PlayerManagement::Instance();
  const SceneData* scene = SceneData::Instance();
  if (!matchBall || !matchBall->IsRunning() || !players || !scene) return;

  const float toStrikersEnd = Distance(Object().Position(), scene->battingStumpsPos);
  // The nearer wicket is the target: at 40 from the striker's stumps and 25 from the bowler's, the
  // throw goes to the bowler's end.
  const bool isBowlersEnd = toStrikersEnd > Distance(Object().Position(), scene->bowlingStumpsPos);
  GameMechanics::Instance()->SetBowlingSideStumping(isBowlersEnd);

  // Measured to the striker's stumps only. With a singleRadius of 30, a fielder is close within
  // 12.
  const bool isClose = toStrikersEnd < kCloseShareOfInfield * ScoreManager::Instance()->singleRadius;
  // A running batsman makes it urgent only for a close fielder; a running bowler does so from any
  // distance.
  const bool isUrgent = (isClose && IsOnTheRun(players->batsman)) || IsOnTheRun(players->bowler);
  MyPlayer* receiver = isBowlersEnd ? players->bowler : players->keeper;
  // The keeper and the bowler would be throwing to themselves or each other, so they go for the
  // stumps. So does a fielder who has no receiver.
  if (receiver && !isUrgent && player != players->keeper && player != players->bowler) {
    const Vec3 hands = WithY(receiver->fieldingTargetPos, receiver->GetVisualPosition().y);
    receiver->timeLeft = matchBall->FeilderThrow(Wrist().Position(), hands, BallState::FIELDER_TO_TARGET);
    receiver->SetStateTo(PlayerAction::PA_WicketStumping);
    return;
  }
  LookTowards();
  // The clock starts at the flight time that the ball reports, so it runs out as the throw is due
  // at the stumps.
  timer = matchBall->FeilderThrow(Wrist().Position(), WithY(WicketThrownAt(), kAimHeight), BallState::DIRECT_TROW);
  startTimer = true;
}

void ReleaseTheBall::LookTowards() {
  if (MatchBall() && SceneData::Instance()) Object().LookAt(WithY(WicketThrownAt(), Object().Position().y));
}

void ReleaseTheBall::OnFrame() {
  if (!startTimer) return;
  const BallMovement* matchBall = MatchBall();
  // A pause must leave before the next test, which would take PAUSED for the end of the throw and
  // drop the clock. The timer also stands still meanwhile.
  if (matchBall && matchBall->curBallState == BallState::PAUSED) return;
  // Once the throw has hit something there is nothing left to break.
  startTimer = matchBall && matchBall->IsRunning() && matchBall->curBallState == BallState::DIRECT_TROW;
  timer -= time::Delta();
  // The short grace lets a real contact come first, which takes the ball out of DIRECT_TROW. A
  // throw of 0.8 seconds is broken here only after 0.85.
  if (startTimer && timer < -kLateThrowSeconds) BreakWicket();
}

void ReleaseTheBall::BreakWicket() {
  timer = 0;
  startTimer = false;
  GameMechanics& mechanics = *GameMechanics::Instance();
  mechanics.PlayStumps(Stumps::kBrokenByBall);
  mechanics.PlayAudio(AudioStates::RunOut);
  // As with a direct hit, the stumps break either way, but it is a run out only while a batsman is
  // running.
  if (PlayerManagement::Instance()->IsEitherBatsmanRunning()) {
    mechanics.SetWicketType(WicketType::Runout);
    CommentVariant(CommentType::RUNOUT_NORMAL, 1, true);
  }
  BallMovement& matchBall = *MatchBall();
  // There was no contact, so the ball's own position is passed as the point. WICKET_HIT keeps a
  // later touch of the stumps from counting as a direct hit.
  matchBall.BallOnCollision(matchBall.Object().Position(), Vec3(1), BallMovement::kDeadRebound, BallState::WICKET_HIT);
  matchBall.InvokeResetSequence(kBrokenWicketSeconds);
}

void ReleaseTheBall::DummyEvent() {
  // Written directly, without ChangeBallState. In NONE the ball's OnFrame returns at once, so it
  // no longer checks for rest or the rope.
  MatchBall()->curBallState = BallState::NONE;
  const PlayerManagement* players = PlayerManagement::Instance();
  if (players && players->keeper) players->keeper->SetStateTo(PlayerAction::PA_KeepingIdle);
}

void ReleaseTheBall::StartStump() { GameMechanics::Instance()->isBatsmanGoingOut = true; }

void ReleaseTheBall::RunOutTime() {
  StartStump();
  GameMechanics::Instance()->batsmanWentOut = true;
  Invoke(&ReleaseTheBall::StopRunOut, kOutOfGroundSeconds);
}

void ReleaseTheBall::StopRunOut() {
  // Both flags end together, 1.5 seconds after RunOutTime set them.
  if (GameMechanics* mechanics = GameMechanics::Instance())
    mechanics->isBatsmanGoingOut = mechanics->batsmanWentOut = false;
}

// Orbiting its own position turns the ball on the spot; at 20 degrees per second a full turn takes
// 18 seconds.
void FakeBallRotation::OnFrame() { Object().Orbit(Object().Position(), kRight, angle * time::Delta()); }

}  // namespace taviq
