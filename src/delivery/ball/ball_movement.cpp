/*
 * Flies the ball from release through bounces, shots, rebounds and throws as a chain of segments.
 * StartSegment sets a start, a velocity and a duration, OnPhysicsStep places the ball by the time
 * elapsed in it, and Land opens the next segment when that time is up. ChangeBallState sets the
 * ring, the trail, the parent and the path clock, and a hit also starts the shot. Deliveries,
 * shots and deflections have their path predicted a frame later into the points held by
 * GameMechanics. Online, the batting side sends its release and shot through NetworkEventManager,
 * and the other side takes them over.
 */
#include "delivery/ball/ball_movement.h"

#include <cmath>

#include "delivery/ball/batting_ball.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "match/score_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using enum BallMovement::BallState;

constexpr float kSpinDegreesPerSecond = 2000;
constexpr float kPitchingVolume = 0.85f;
constexpr float kShowBallSeconds = 3;

const ProjectConfiguration& Settings() { return GameManager::Instance()->projectSettings; }

/// The states whose flight follows the predicted path.
bool RunsOnPathClock(BallMovement::BallState state) {
  return state == BOWLING || state == BAT_HIT || state == DEFLECTED || state == KEEPER_MISSED ||
         state == OUT_OF_BOUNDARY;
}

void NoteBatsmanHit(bool isHit) {
  if (InGameManager* match = InGameManager::Instance()) match->isLastBallHitBatsman = isHit;
}

}  // namespace

GameMechanics& BallMovement::Mechanics() { return *GameMechanics::Instance(); }

void BallMovement::OnCreate() {
  ballParticle = Object().Find("Ball_star_fx");
  ringAroungBall = Object().Find("Ball_ring");
}

void BallMovement::OnEnable() {
  SetActive(blobShadowObj, true);
  ChangeBallState(BOWLING);
  EnableBallTrail(Settings().enableBallTrailAlways);
  isFirstBounce = true;
  // The last ball may have ended in a roll and left the rolling friction here. InitBall plans the
  // delivery with this value and with the initialPos set below, so both must come before it.
  friction = Settings().ballFriction;
  StartSegment(Object().Position(), {0, 0, Mechanics().randomballSpeed}, 0);
  InitBall();
  if (IsMode(GameMode::HitSixer)) {
    SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Connect(this, &BallMovement::HitSixerBallHitTheGround);
  }
}

void BallMovement::OnDisable() {
  SetActive(blobShadowObj, false);
  if (SuperSixesModeManager::IsInstatiated())
    SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Disconnect(this);
}

void BallMovement::InitBall() {
  // An online ball not yet released leaves before anything is reset. The flag holds OnPhysicsStep
  // still, and InitBall has to run again to begin the delivery.
  isInitBallOnUpdate = IsOnlineMatch() && !TakeOnlineRelease();
  if (isInitBallOnUpdate) return;

  NoteBatsmanHit(false);
  Object().SetRotation({});
  isOutOfBoundary = isFakeBoundary = isBallDataFilled = isRunButtonEnabled = false;
  firstGroundPos = {};
  if (PlayerManagement* players = PlayerManagement::Instance())
    players->ChangeState(PlayerManagement::FieldingState::Idle);
  if (MyPlayer* bowler = play::Bowler()) bowler->EnableFakeBall(false);
  SetActive(ringAroungBall, IsSpecialMode());

  GameMechanics& mechanics = Mechanics();
  // Planned after TakeOnlineRelease, which may have replaced initialPos with the position
  // received.
  delivery = flight::Delivery::Plan(initialPos, mechanics.bowlingMarkerTransform->Position(), mechanics.randomballSpeed,
                                    mechanics.swing, friction);
  StartSegment(initialPos, delivery.releaseVelocity, delivery.timeToPitch);
  // Two legs are added: 0.5 s to the pitch and 0.2 s on to the batsman make 0.7 s.
  timeRequiredToReachBatsman =
      delivery.timeToPitch + delivery.TimeFromPitchTo(mechanics.ballPostionsTransform->Position().z);
  timeToEnableRunButton =
      delivery.timeToPitch + std::abs(delivery.TimeFromPitchTo(GameMechanics::BattingStumpsPos().z));
  mechanics.BeginDelivery(delivery);
  InitiatePrediction();
}

// The batting side publishes its position and release. The other side gets false until that
// release arrives, then adopts the position, unless it plays a bot or the position is not finite.
bool BallMovement::TakeOnlineRelease() {
  NetworkEventManager::BattingAttributes& batting = NetworkEventManager::Instance()->battingAttribs;
  if (IsBattingOnline()) {
    batting.ballPosition = initialPos;
    batting.isBallReleased = 1;
  } else if (batting.isBallReleased != 1) {
    if (HUD* hud = HUD::Instance()) hud->EnableMultiplayerLoadingUI(true);
    return false;
  } else if (!MatchMaker::Instance()->IsBot() && IsFinite(batting.ballPosition)) {
    initialPos = batting.ballPosition;
    Object().SetPosition(initialPos);
  }
  return true;
}

void BallMovement::StartSegment(Vec3 start, Vec3 velocity, float seconds) {
  initialPos = start;
  velocityVector = velocity;
  timeOfFlight = seconds;
  // Positions are worked out from the segment's own start, so its clock restarts with it.
  elapsedTime = 0;
}

void BallMovement::OnPhysicsStep() {
  if (curBallState == NONE || curBallState == PAUSED || curBallState == FIELDER_HANDS || isInitBallOnUpdate) return;
  const bool isScaled = curBallState == DEFLECTED && IsSpecialMode();
  const float step = time::kPhysicsStep * (isScaled ? Mechanics().ballMovementSpeed : 1);
  if (elapsedTime > timeOfFlight) {
    Land(step);
    // A bounce is seen for one step. A roll is a run of tiny bounces, and would stutter if each were.
    if (!enableRoll) return;
  }
  const Vec3 position = flight::PositionAt(elapsedTime, initialPos, velocityVector);
  // A rolling ball is held at the height of its radius, which flattens the tiny bounces it is made
  // of.
  Object().SetPosition(enableRoll ? WithY(position, flight::kBallRadius) : position);
  elapsedTime += step;
  // Unlike elapsedTime, this clock runs on across bounces, and so gives the place along the
  // predicted path.
  if (RunsOnPathClock(curBallState)) totalTimeElapsed += step;
}

void BallMovement::Land(float step) {
  Vec3 spot = Object().Position();
  Vec3 velocity = flight::Bounce(velocityVector, elapsedTime, friction);
  if (isFirstBounce && curBallState == BOWLING) {
    // A step is over half a metre of a fast ball: it pitches where it was aimed, not where it was last seen.
    spot = delivery.marker;
    // The planned velocity replaces the computed bounce. The prediction is given the same one, so
    // ball and path agree after the pitch.
    velocity = delivery.pitchedVelocity;
    isFirstBounce = false;
    Mechanics().PlayAudio(AudioStates::Ball_Pitch, kPitchingVolume);
  } else if (!isFirstBounce && curBallState == BAT_HIT) {
    // StartShot clears isFirstBounce, so this is the shot's first landing: its hop is limited and
    // a catch no longer counts. Setting the flag lets later landings take the plain bounce.
    velocity = flight::LimitHop(velocity);
    isFirstBounce = true;
    Mechanics().isCatch = false;
  }
  StartSegment(WithY(spot, flight::kBallRadius), velocity, flight::HopTime(velocity.y));
  Object().SetPosition(initialPos);
  // The landing uses up this step, so the next one moves on from the ground instead of repeating
  // the spot.
  elapsedTime = step;
  if (timeOfFlight < flight::kRollHopSeconds) {
    enableRoll = true;
    friction = Settings().ballRollingFriction;
  }
}

void BallMovement::OnAfterMovement() {
  if (curBallState == NONE || curBallState == FIELDER_HANDS) return;
  const float degrees = kSpinDegreesPerSecond * time::Delta();
  // The axis is level and square to the travel, so that a hit ball turns as if rolling. Without
  // level movement it is zero, and the rotation is left alone.
  const Vec3 axis = Normalized(glm::cross(WithY(velocityVector, 0), kUp));
  if (curBallState != BAT_HIT) {
    Object().Rotate({0, degrees * Mechanics().swing, 0});
  } else if (axis != Vec3(0)) {
    Object().SetRotation(glm::normalize(AngleAxis(-degrees, axis) * Object().Rotation()));
  }
}

void BallMovement::ChangeBallState(BallState state) {
  enableRoll = false;
  curBallState = state;
  // The early returns matter: going out of the boundary leaves the ring and the clock as they are,
  // and KEEPER_MISSED below changes the ring but keeps the clock, since both go on along the same
  // path.
  if (state == PAUSED || state == OUT_OF_BOUNDARY) return;
  const bool isThrown = state == FIELDER_TO_TARGET || state == DIRECT_TROW;
  SetActive(ringAroungBall, isThrown || state == BAT_HIT || state == KEEPER_MISSED);
  if (state == KEEPER_MISSED) return;

  totalTimeElapsed = 0;
  if (state != FIELDER_HANDS) Object().SetParent(&Mechanics().Object());
  if (state == NONE || state == FIELDER_HANDS) velocityVector = {};
  if (isThrown || state == FIELDER_HANDS) EnableBallTrail(isThrown && Settings().enableBallTrailAlways);
  if (state == BAT_HIT) StartShot();
  if (state == DEFLECTED) {
    NoteBatsmanHit(true);
    InitiatePrediction();
  }
}

void BallMovement::StartShot() {
  GameMechanics& mechanics = Mechanics();
  if (mechanics.selectedShotType == ShotType::LOFT) {
    // The product is stored back into batSpeed, so the speed must be set afresh for each shot: 20
    // with a factor of 1.5 becomes 30.
    batSpeed *= Settings().batSpeed;
  } else {
    angleOfElevationFromBat = 0;
  }
  Vec3 start = Object().Position();
  Vec3 velocity = mechanics.edgeVelocity.value_or(
      flight::ShotVelocity(batSpeed, angleOfElevationFromBat, static_cast<float>(mechanics.shotDirectionAngle)));
  if (IsBattingOnline()) NetworkEventManager::Instance()->OnBattingVelocity(start, velocity);
  if (IsBowlingOnline()) {
    const NetworkEventManager::BattingAttributes& played = NetworkEventManager::Instance()->battingAttribs;
    // A position of zero is taken as nothing received, and the shot computed here then stands.
    if (played.position != Vec3(0) && IsFinite(played.position) && IsFinite(played.velocity)) {
      start = played.position;
      velocity = played.velocity;
      Object().SetPosition(start);
    }
  }
  mechanics.velocityFromBat = velocity;
  StartSegment(start, velocity, flight::FallTime(start.y, velocity.y));
  isFirstBounce = false;
  InitiatePrediction();
}

void BallMovement::PauseBall(bool isPaused) {
  // A repeated pause is ignored; otherwise prevBallState would become PAUSED and the flight could
  // not resume. The state is set directly, because ChangeBallState would reset the clock and could
  // start the shot again.
  if (isPaused == (curBallState == PAUSED)) return;
  if (isPaused) prevBallState = curBallState;
  curBallState = isPaused ? PAUSED : prevBallState;
}

void BallMovement::SetParent(SceneObject& hand) {
  Object().SetParent(&hand);
  Object().SetLocalPosition({});
  ChangeBallState(FIELDER_HANDS);
}

float BallMovement::FeilderThrow(Vec3 from, Vec3 to, BallState state) {
  const ScoreManager* scoring = ScoreManager::Instance();
  const ScoringRings rings = scoring ? ScoringRings(*scoring) : ScoringRings();
  const float distance = Distance(from, to);
  // Time follows from the distance: 30 m at 20 m/s takes 1.5 s, which is also what the caller gets
  // back.
  const float seconds = distance / flight::ThrowSpeed(distance, rings.doubleRadius, rings.trippleRadius);
  ChangeBallState(state);
  StartSegment(from, flight::VelocityToReach(from, to, seconds), seconds);
  return seconds;
}

void BallMovement::BallOnCollision(Vec3 point, Vec3 normal, float factor, BallState state) {
  const Vec3 velocity = flight::Rebound(velocityVector, normal, factor);
  // The segment must be set before ChangeBallState, because DEFLECTED starts a prediction from
  // initialPos and velocityVector.
  StartSegment(point, velocity, flight::FallTime(point.y, velocity.y));
  elapsedTime = time::Delta();
  Object().SetPosition(point);
  ChangeBallState(state);
}

void BallMovement::EnableBallTrail(bool isOn) {
  if (Edition() != GameType::Pendro) SetActive(ballParticle, isOn);
  if (Trail* trail = Object().Get<Trail>()) trail->SetEnabled(isOn);
}

void BallMovement::InitiatePrediction() {
  predictionDone = false;
  // Predictions write to the same points, so a pending one is stopped before the next starts.
  StopRoutine(prediction);
  prediction = StartRoutine(CalculateBallPrediction(initialPos, velocityVector, curBallState));
}

Routine BallMovement::CalculateBallPrediction(Vec3 start, Vec3 velocity, BallState state) {
  // Start, velocity and state were copied at the call, so what the ball does during this frame
  // does not alter them.
  co_await NextFrame();
  using Kind = PathRequest::Kind;
  const Kind kind = state == BOWLING ? Kind::Delivery : state == BAT_HIT ? Kind::Shot : Kind::Loose;
  const PathSummary path = PredictPath(
      {kind, start, velocity, delivery.pitchedVelocity, Settings().ballFriction, Settings().ballRollingFriction},
      Mechanics().pointsArr);
  Mechanics().arrayValToConsider = path.lastIndex;
  if (path.firstLanding) (kind == Kind::Delivery ? ballPitchPos : firstGroundPos) = *path.firstLanding;
  // The live state is tested, not the copied one: a ball that has left BAT_HIT during the wait
  // launches no show ball.
  if (curBallState == BAT_HIT && IsSpecialMode()) LaunchShowBall();
  predictionDone = true;
}

Vec3 BallMovement::GetPredictedGroundPos() const {
  return LastPointInFlight(Mechanics().PredictedPath()).value_or(firstGroundPos);
}

void BallMovement::LaunchShowBall() {
  const bool isHitSixer = IsMode(GameMode::HitSixer);
  EnableBallTrail(true);
  showBall = templates::Instantiate(isHitSixer ? Mechanics().hitSixerFakeBall : Mechanics().pfBattingBall);
  if (BattingBall* flyer = showBall ? showBall->Get<BattingBall>() : nullptr) {
    Mechanics().DressBall(showBall);
    // The clock has advanced since the hit, and passing it on lets the show ball join the path at
    // the same moment.
    flyer->StartMovement(totalTimeElapsed);
  }
  if (isHitSixer) return;
  if (showBall) showBall->Destroy(kShowBallSeconds);
  InvokeResetSequence(0);
}

}  // namespace taviq
