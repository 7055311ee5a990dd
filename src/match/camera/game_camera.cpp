/*
 * Flies a broadcast camera after the ball and steers the clips that play before it. While the
 * animator runs it owns the pose; SetFollowObject starts a short timer that holds it, and
 * OnAfterMovement then places the unit. Hit Sixer, the Pendro edition and the ordinary broadcast
 * each have their own way of following, and in the last a run of sixes can bring in an orbit
 * around the batsman with time almost stopped. `ballState` carries the previous frame's state from
 * one call to the next, and SetFollowObject resets what belongs to a single shot.
 */
#include "match/camera/game_camera.h"

#include <array>

#include "delivery/ball/batting_ball.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/effects/particle_manager.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/camera/idle_cam.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/umpire/umpire.h"

namespace taviq {
namespace {

using BallState = BallMovement::BallState;

constexpr Vec3 kCentre = ScoreManager::kScoringCenter;
constexpr float kSecondsToTakeOver = 0.5f;
constexpr int kIntroVariants = 3;
constexpr int kStoryIntro = 2;
constexpr int kSixesPerEyeFreeze = 3;
/// The view cuts to the fielder this many seconds before the ball reaches him.
constexpr float kSecondsBeforeFielding = 0.75f;

struct Viewpoint {
  Vec3 position;
  Vec3 angles;
};
struct RunOutPoses {
  Viewpoint bowlersEnd, battingEnd;
};
/// By edition, then for a bowler on the left and on the right.
constexpr std::array<std::array<RunOutPoses, 2>, 3> kRunOutPoses = {{
    {{{{{-19.5f, 4.2f, -13.21f}, {19.254f, 90, 0}}, {{-20.23f, 4.12f, 6.31f}, {19.254f, 90, 0}}},
      {{{0, 3, -19}, {10, -60, 0}}, {{0, 3, 1.5f}, {10, -60, 0}}}}},
    {{{{{-1.5f, 4.1f, -17.8f}, {18.71f, -43.6f, 0}}, {{-0.18f, 4, 11.29f}, {18.71f, -129, 0}}},
      {{{-1.5f, 4.1f, -17.8f}, {18.71f, -43.6f, 0}}, {{-0.18f, 4, 11.29f}, {18.71f, -129, 0}}}}},
    {{{{{-25.86f, 7.6f, -13.44f}, {22, 84, 0}}, {{-25.86f, 7.6f, 3.84f}, {22, 84, 0}}},
      {{{6, 5, -16.92f}, {15.5f, 285, 0}}, {{6, 5, 2.6f}, {15.5f, 285, 0}}}}},
}};

PlayerManagement& Players() { return *PlayerManagement::Instance(); }

CameraManager& Rig() { return *CameraManager::Instance(); }

// The deep begins beyond doubleRadius, measured from the scoring centre to the point where he will
// field the ball, not to where he stands now.
bool IsInTheDeep(const MyPlayer& fielder) {
  return Distance(fielder.fieldingTargetPos, kCentre) > ScoreManager::Instance()->doubleRadius;
}

// Left is negative x in the viewer's own space, so the answer changes when the viewer moves or
// turns. Without a fielder it is left.
bool IsTargetToTheLeft(const SceneObject& viewer, const MyPlayer* fielder) {
  return !fielder || viewer.InverseTransformPoint(fielder->fieldingTargetPos).x < 0;
}

bool IsLoose(BallState state) {
  return state == BallState::BAT_HIT || state == BallState::DEFLECTED || state == BallState::KEEPER_MISSED;
}

}  // namespace

void GameCamera::OnEnable() {
  // Taken afresh on each cut, because the bowler's side and the end in question can differ from
  // one run-out to the next.
  if (camType == CameraID::Runout) TakeRunOutPose();
  // A cut ends a shot without its exit step.
  if (camType == CameraID::BattingBroadCast) IdleCam::ClearCaptions();
  if (IsMode(GameMode::HitSixer)) {
    SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Connect(this, &GameCamera::HitSixerBallHitTheGround);
  }
}

void GameCamera::OnDisable() {
  if (SuperSixesModeManager::IsInstatiated())
    SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Disconnect(this);
}

void GameCamera::TakeRunOutPose() {
  const bool isLeft = Players().bowler->bowlerCurrentSide == PlayerSide::Left;
  // The edition's numeric value is the index, so the table needs its rows in the order of that
  // enum.
  const RunOutPoses& poses = kRunOutPoses[ToInt(Edition())][isLeft ? 0 : 1];
  const Viewpoint& pose = GameMechanics::Instance()->isBowlideSideStump ? poses.bowlersEnd : poses.battingEnd;
  SetPose(pose.position, pose.angles);
}

// ---- The animator

void GameCamera::OnFrame() {
  if (camType == CameraID::RunningOrtho) assosiatedCamera->SetEnabled(!GameManager::Instance()->IsPaused());
  if (!IsAnimatedBroadcast() || !assosiatedAnimator->Enabled()) return;
  const Animator& animator = *assosiatedAnimator;
  // The player's bowling state releases the camera at once, the AI's only when its clip has
  // practically run out.
  if (animator.IsInState("BowlingPlayer") || (animator.IsInState("BowlingAI") && animator.NormalizedTime() > 0.99f)) {
    EnableAnimator(false);
  }
}

void GameCamera::OnMessage(const Message& message) {
  if (message.name == "SwitchCamera") Rig().SetCamStateTo(CameraStates::BattingTP);
}

// Touches two units: this one's animator is held or released, and the unit on air, which may be
// another, gets its idle clip. The Bowl flag is lowered before the animator is held. A unit
// without an animator does neither.
void GameCamera::EnableAnimator(bool isOn) {
  if (!assosiatedAnimator) return;
  if (!isOn) StartBowlingAnim(false);
  HoldAnimator(!isOn);

  GameCamera& onAir = *Rig().currentCamera;
  const int mode = IsOnlineMatch() ? PreBallClip::kOnline : PreBallClip::kIdle;
  onAir.StartBowlingIdleAnim(mode, Players().bowler->bowlerCurrentSide);
  if (onAir.assosiatedAnimator) IdleCam::DrawAllVariants(*onAir.assosiatedAnimator);
}

bool GameCamera::IsViewedFromBehind() {
  return GameManager::Instance()->CameraView() == CameraView::Back && SessionManager::Instance()->IsUserSideBatting();
}

void GameCamera::StartBowlingAnim(bool isBowling) {
  if (!IsAnimatedBroadcast()) return;
  assosiatedAnimator->SetBool("ThirdPersonCam", IsViewedFromBehind());
  assosiatedAnimator->SetBool("Bowl", isBowling);
}

void GameCamera::StartBowlingIdleAnim(int mode, PlayerSide side) {
  if (!IsAnimatedBroadcast()) return;
  // Must come before the Story line below, which overwrites the random IntroFac drawn here with a
  // fixed one.
  UpdateBowlingMode(mode);
  assosiatedAnimator->SetBool("IsOverWicket", side != PlayerSide::Right);
  if (IsMode(GameMode::Story)) assosiatedAnimator->SetInt("IntroFac", kStoryIntro);
}

void GameCamera::UpdateBowlingMode(int mode) {
  if (!assosiatedAnimator) return;
  assosiatedAnimator->SetInt("IntroFac", random::Int(0, kIntroVariants));
  assosiatedAnimator->SetInt("BowlerType", mode);
}

void GameCamera::UpdateFactorType1(int variant) {
  if (assosiatedAnimator) assosiatedAnimator->SetInt("RFactor1", variant);
}

void GameCamera::OnTapToContinue() {
  if (assosiatedAnimator) assosiatedAnimator->SetTrigger("TapToContinue");
}

// ---- Following the ball

void GameCamera::SetFollowObject(SceneObject* target) {
  // Each call starts a new shot, null included: the timer is restarted and the state kept for the
  // last ball is cleared.
  Follow(target);
  CancelInvoke(&GameCamera::DisableOnFollow);
  if (target) Invoke(&GameCamera::DisableOnFollow, kSecondsToTakeOver);
  ballState = BallState::NONE;
  travelCam = Object().Position();
  isStraightShot = isParticleStarted = false;
  // A shot cut off in mid-orbit would otherwise leave the game running at the frozen time scale.
  if (std::exchange(eyeFreeze, EyeFreeze::Off) == EyeFreeze::Orbiting) time::SetScale(1);
}

void GameCamera::DisableOnFollow() {
  if (!IsMode(GameMode::HitSixer)) HoldAnimator(true);
}

bool GameCamera::IsFreeToFollow() const {
  return followObject && !(assosiatedAnimator && assosiatedAnimator->Enabled());
}

void GameCamera::OnAfterMovement() {
  // Additional units can be active beside the current one, but only the current one may chase the
  // ball.
  if (GameManager::Instance()->gameState != GameManager::GameState::InGame || Rig().currentCamera != this) return;
  if (IsMode(GameMode::HitSixer)) return FollowHitSixer();
  if (!IsFreeToFollow()) return;
  if (Edition() == GameType::Pendro) return FollowAlongside();
  // RunEyeFreeze returns true when it has placed the camera itself for this frame.
  if (!RunEyeFreeze()) FollowAsBroadcast();
}

void GameCamera::FollowAsBroadcast() {
  const BallState state = Ball().curBallState;
  // Runs once for each change to a loose state, since ballState still holds the state of the frame
  // before.
  if (state != ballState && IsLoose(state)) ChooseVantagePoint();
  // A hit is tested through ballState and so is tracked from the frame after it, while a
  // deflection or a miss by the keeper counts at once.
  if (ballState == BallState::BAT_HIT || state == BallState::KEEPER_MISSED || state == BallState::DEFLECTED) {
    TrackStruckBall();
  } else if (ballState == BallState::DIRECT_TROW || ballState == BallState::FIELDER_TO_TARGET) {
    assosiatedCamera->fieldOfView = 25;
    TrackBall(followObject->Position());
  }
  ballState = state;
}

void GameCamera::ChooseVantagePoint() {
  isLookAt = true;
  const MyPlayer* fielder = Players().selectedPlayer;
  if (!fielder) return;
  if (IsInTheDeep(*fielder)) {
    // Behind the stumps, looking out along the shot.
    const Vec3 stumps = SceneData::Instance()->battingStumpsPos;
    // With the stumps at z = 10 and the ball going to z = -50, the direction away from the fielder
    // is +z, which puts the camera at z = 18 and 3 m up.
    travelCam = WithY(stumps + Normalized(stumps - fielder->fieldingTargetPos) * 8.f, 3);
    fovUpdate = 30;
  } else {
    travelCam = Object().Position();
    fovUpdate = 20;
  }
}

void GameCamera::TrackStruckBall() {
  const MyPlayer* fielder = Players().selectedPlayer;
  const bool isDeep = fielder && IsInTheDeep(*fielder);
  // If timeLeft is 3 seconds, the camera moves once more than 2.25 seconds have passed, and
  // MoveNearFielder then runs on each further frame of tracking.
  if (isDeep && fielder->timeLeft - kSecondsBeforeFielding < Ball().totalTimeElapsed) MoveNearFielder(*fielder);

  const Vec3 ball = followObject->Position();
  // The place is set before the aim, because TrackBall measures its angles and depth from it.
  Object().SetPosition(travelCam);
  TrackBall(isLookAt ? ball : kCentre);
  // While a ball to the deep that is no boundary is still in the air, the lens eases towards a
  // view 17 m high at the ball with the default settings. Other balls get the fixed fovUpdate.
  if (isDeep && !fielder->isBoundary && !Ball().isFirstBounce) {
    EaseFieldOfView(GetFieldOfView(ball, Rig().fovOuterCircle + 5), 2);
  } else {
    assosiatedCamera->fieldOfView = fovUpdate;
  }
}

void GameCamera::MoveNearFielder(const MyPlayer& fielder) {
  constexpr float kGrassHeight = 0.8f;
  if (fielder.isSix) {
    // One metre below the parking spot, but not lower than the grass height: a spot at y = 0 gives
    // -1, which is raised to 0.8. The aim and fovUpdate stay as they were.
    travelCam = fielder.parkingSpot + Vec3(5, -1, 5);
    travelCam.y = std::max(travelCam.y, kGrassHeight);
  } else if (fielder.isBoundary) {
    // On the rope, with the ball coming at the lens.
    travelCam = WithY(fielder.parkingSpot, kGrassHeight);
    isLookAt = false;
    fovUpdate = 95;
  } else if (!fielder.fakeFileder) {
    // Stands 9 m beyond the fielder on the line from the centre, so a ball fielded 60 m out is
    // seen from 69 m, looking back in.
    travelCam = WithY(fielder.fieldingTargetPos + Normalized(fielder.fieldingTargetPos - kCentre) * 9.f, kGrassHeight);
    isLookAt = true;
    fovUpdate = 55;
  }
}

bool GameCamera::RunEyeFreeze() {
  // Bound by reference so that the signal is used up here; left set, it would start the orbit anew
  // on each frame.
  if (bool& isGoingForSix = GameMechanics::Instance()->isGoingForSIX) {
    // A third or sixth six in a row earns the orbit, a fourth or fifth does not.
    const bool isEarned = InGameManager::Instance()->GetConsecutiveSixesCount() % kSixesPerEyeFreeze == 0;
    eyeFreeze = isEarned && !IsSpecialMode() ? EyeFreeze::Start : EyeFreeze::Off;
    isGoingForSix = false;
  }
  switch (eyeFreeze) {
    case EyeFreeze::Off:
      return false;
    case EyeFreeze::Start:
      StartEyeFreeze();
      break;
    case EyeFreeze::Orbiting:
      OrbitBatsman();
      break;
    case EyeFreeze::Done:
      // The camera stays where the orbit left it and only turns and zooms, until SetFollowObject
      // switches the state off.
      TrackBall(followObject->Position());
      EaseFieldOfView(GetFieldOfView(followObject->Position(), Rig().fovOuterCircle), 2);
      break;
  }
  return true;
}

void GameCamera::StartEyeFreeze() {
  // Judged before the camera is moved, because the side is read in the camera's own space.
  orbitsLeftSide = IsTargetToTheLeft(Object(), Players().selectedPlayer);
  Object().SetPosition(WithY(Players().batsman->Object().Right() * (orbitsLeftSide ? 0.7f : -0.7f), 0.25f));
  eyeFreeze = EyeFreeze::Orbiting;
  orbitedDegrees = 0;
  Tell(&HUD::EnableRunButton, false);
  // Orbits in this same frame, so that time slows without a frame's delay.
  OrbitBatsman();
}

void GameCamera::OrbitBatsman() {
  const CameraManager& rig = Rig();
  // The frame in which time is slowed, or in which the game is resumed, still has its full length.
  const float degrees = time::RealDelta() * rig.eyeFreezeTimeScale * rig.eyeFreezeRotationSpeed;
  // With the default settings this is 0.0005 * 10000 = 5 degrees per real second, so the limit of
  // 90 is reached after 18 seconds.
  orbitedDegrees += degrees;
  if (orbitedDegrees >= rig.eyeRotaionLimit) {
    eyeFreeze = EyeFreeze::Done;
    return time::SetScale(1);
  }
  time::SetScale(rig.eyeFreezeTimeScale);
  const Vec3 batsman = Players().batsman->Object().Position();
  Object().Orbit(batsman, kUp, orbitsLeftSide ? degrees : -degrees);
  Object().LookAt(WithY(batsman, 1));
  assosiatedCamera->fieldOfView = 18;
}

void GameCamera::FollowAlongside() {
  const MyPlayer* fielder = Players().selectedPlayer;
  // Once the ball is held the camera stops moving, and it zooms in only for a catch.
  if (Ball().curBallState == BallState::FIELDER_HANDS) {
    if (fielder && fielder->isCatch) EaseFieldOfView(25, 5);
    return;
  }
  const bool isSix = fielder && fielder->isSix;
  Vec3 offset = isSix ? Vec3(12, 11, -16) : Vec3(10, 6, -12);
  // Mirrors the camera to the other side when the ball goes to the umpire's right.
  if (!IsTargetToTheLeft(Players().umpire->Object(), fielder)) offset.x = -offset.x;
  const Vec3 ball = followObject->Position();
  // The ball's height is dropped, so the camera keeps its own: a ball at (20, 9, 30) with the
  // offset (10, 6, -12) gives (30, 6, 18).
  const Vec3 place = WithY(ball, 0) + offset;
  // Outside this radius the camera keeps its last place and just turns after the ball.
  if (Distance(place, kCentre) < ScoreManager::Instance()->trippleRadius) Object().SetPosition(place);
  TrackBall(ball);
  EaseFieldOfView(isSix ? 55 : 45, 1);
}

void GameCamera::FollowHitSixer() {
  constexpr float kCameraHeight = 6;
  constexpr float kOverTheRoofs = 46, kLostBehindStandsMetres = 115;
  if (Players().bowler->CurrentPlayerAction() == PlayerAction::PA_BowlingIdle) {
    // Repeated while the bowler idles, which also arms the camera for the next ball.
    // HitSixerBallHitTheGround disarms it, so the view rests after the landing.
    SetPose({-9.06f, 2.28f, 13.74f}, {5.741f, 180, 0}, 25);
    followsHitSixerBall = true;
    return;
  }
  if (Ball().curBallState != BallState::BAT_HIT || !followsHitSixerBall) return;
  const SceneObject* object = scenes::FindWithTag("FAKEBALL");
  const HitSixerModeBattingBall* ball = object ? object->Get<HitSixerModeBattingBall>() : nullptr;
  if (!ball || object->Position().y < kCameraHeight) return;

  // Runs once before the peak and once after it, each with its own flag. The first pass only
  // resets the lens; the second also moves the camera.
  if (!std::exchange(ball->peakPointReached ? fov2Set : fov1Set, true)) {
    assosiatedCamera->fieldOfView = 25;
    // Square on to the flight, but never behind the stands.
    const Vec3 wanted = WithY(ball->firstPeakPosition + Normalized(ball->normalVector) * 50.f, 0);
    // Goes from the centre towards the wanted place by at most fourRadius, so a place further out
    // is pulled in to that distance.
    const Vec3 sideOn = MoveTowards(kCentre, wanted, ScoreManager::Instance()->fourRadius);
    const bool leavesGround = Distance(ball->firstGroundedPosition, kCentre) > kLostBehindStandsMetres;
    if (ball->peakPointReached) Object().SetPosition(WithY(sideOn, leavesGround ? kOverTheRoofs : kCameraHeight));
  }
  EaseFieldOfView(15, 1);
  TrackBall(object->Position());
}

void GameCamera::HitSixerBallHitTheGround() { followsHitSixerBall = fov1Set = fov2Set = false; }

void GameCamera::FoVLookAt() {
  constexpr float kStraightShotDegrees = 135;
  constexpr float kSideOnDistance = 50;
  // Waits until the ball has left the picture. After particles have been seen playing, later calls
  // end here until SetFollowObject clears the flag.
  if (!followObject || !HasTargetLeftView() || isParticleStarted) return;
  isParticleStarted = ParticleManager::Instance() && ParticleManager::Instance()->IsParticlePlaying();
  BallMovement& ball = Ball();
  // The ball is held in the air until SetStartCameraFollow lets the camera go after it; the next
  // line then releases it.
  if (!startFollowing) return ball.PauseBall(true);
  if (ball.curBallState == BallState::PAUSED) ball.PauseBall(false);

  // More than 135 degrees from forward means within 45 degrees of straight back along z. The flag
  // keeps the side chosen at that moment for the rest of the shot.
  if (CanPauseBall() && !isStraightShot && Angle(kForward, WithY(ball.velocityVector, 0)) > kStraightShotDegrees) {
    isStraightShot = true;
    direction = IsTargetToTheLeft(Object(), Players().selectedPlayer) ? 1 : -1;
  }
  if (ballState != BallState::FIELDER_HANDS) {
    const bool isRolling = CanPauseBall() && ball.isFirstBounce;
    // A rolling ball is framed at a fixed height and in a taller picture, so the camera does not
    // dip to the ground with it.
    const Vec3 aim = isRolling ? WithY(followObject->Position(), Rig().followObjectHeight) : followObject->Position();
    Object().LookAt(aim);
    EaseFieldOfView(GetFieldOfView(aim, isRolling ? Rig().fovInnerCircle : Rig().fovOuterCircle), 2);
  }
  const Vec3 position = Object().Position();
  if (isStraightShot) Object().SetPosition({kSideOnDistance * direction, position.y, position.z});
}

}  // namespace taviq
