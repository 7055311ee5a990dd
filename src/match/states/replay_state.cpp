/*
 * Replays the last ball when it is worth showing, then moves the match on to the third umpire or
 * the players' exit. Entry picks a view from the ball's result, and the view fixes the camera,
 * speed and frame range. Updates then go through a masked wait, the start and the playback, with
 * the live players and stumps hidden while the recording runs. A skip restores the live scene at
 * once but leaves the state two updates later. Every way out goes through `Leave`, and leaving
 * restores the live scene unless a skip has done so.
 */
#include "match/states/replay_state.h"

#include <algorithm>

#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/replay/replay_system.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr float kMaskSeconds = 1;
constexpr int kReplaySound = 6;
// In recorded frames.
constexpr int kLeadIn = 20;
constexpr int kOverstepLeadIn = 15;
// The sequence camera stays on the bat this long after the shot before it chases the ball.
constexpr int kHoldAfterShot = 20;
/// After the ball has crossed the rope: long enough to see it land, too short for a shot of empty grass.
constexpr int kHoldAfterBoundary = 15;

constexpr float kRunUpDollySpeed = 2;  ///< m/s
// Added to the ball's position; `kChaseHeight` then replaces the resulting y.
constexpr Vec3 kChaseOffset{10, 0, -15};
constexpr float kChaseHeight = 8;

// Stops at the first frame: a moment at frame 12 with a lead-in of 20 gives 0, not -8.
int FramesBefore(ReplayType moment, int frames) {
  return std::max(0, ReplaySystem::GetCriticalPointPosition(moment) - frames);
}

}  // namespace

void IGS_Replay::DoBeforeEntering() {
  const bool isPossible = !TutorialManager::Instance()->IsTutorialActive() && !Sessions().isAutoSessionInProgress &&
                          !Sessions().isSessionEnded && !IsOnlineMatch();
  // The exchange comes first in the condition, so the recording is used up even when no replay is
  // possible and cannot be shown on a later entry.
  view = std::exchange(ReplaySystem::isRecorded, false) && isPossible ? ChooseView() : View::None;
  if (view == View::None) return Leave();

  SetUp();
  phase = Phase::Masked;
  timer = 0;
  Tell(&HUD::SetBottomBarActive, false);
  Tell(&HUD::EnableActionReplayMask, true);
  // An online match given up during the ball keeps its exit screen.
  if (UIScreenManager::Instance()->currentScreen != UIScreenID::MultiplayerExit) OpenScreen(UIScreenID::HUD, true);
  Mechanics().PlayAudio(kReplaySound, 1);
}

// The order sets the priority: a wicket comes before runs, runs before an overstep, and an
// overstep before a referral. A no-ball hit for four is therefore shown as a sequence.
IGS_Replay::View IGS_Replay::ChooseView() const {
  switch (WicketOf(LastBall())) {
    case WicketType::Caught:
      return View::Sequence;
    case WicketType::Runout:
    case WicketType::Stumped:
      return View::RunOut;
    case WicketType::Bowled:
    case WicketType::LBW:
      return View::Stumps;
    case WicketType::None:
      break;
  }
  // Five is left out on purpose of the test: only 4, or 6 and more, count as a boundary here.
  if (BatRunsOf(LastBall()) >= 6 || BatRunsOf(LastBall()) == 4) return View::Sequence;
  if (LastBall().ballType == BallType::LegNoBall) return View::Overstep;
  return match.isGivenToThirdUmpire ? View::RunOut : View::None;
}

void IGS_Replay::SetUp() {
  Cameras().SetCamStateTo(CameraStates::Replay);
  GameCamera& camera = CurrentCamera();
  replaySpeed = 0;
  replayStartFrame = FramesBefore(ReplayType::NoBall, kLeadIn);
  replayEndFrame = -1;
  // A boundary marked at frame 100 ends the replay at 115. Without a mark the end stays -1.
  if (const int boundary = ReplaySystem::GetCriticalPointPosition(ReplayType::Boundary);
      view == View::Sequence && boundary != ReplaySystem::kNotMarked) {
    replayEndFrame = boundary + kHoldAfterBoundary;
  }
  if (view == View::Stumps) {
    camera.SetPose({-10.42f, 1.7f, 10.86f}, {8.64f, 173.25f, 0}, 45);
  } else if (view == View::Overstep) {
    camera.SetPose({-20, 2.7f, -8.8f}, {18, 117, 0}, 40);
    replaySpeed = -2;
    replayStartFrame = FramesBefore(ReplayType::NoBall, kOverstepLeadIn);
    // A lead-in of 0 gives the marked frame itself: with the mark at 40, frames 25 to 40 are
    // shown.
    replayEndFrame = FramesBefore(ReplayType::NoBall, 0);
  } else if (view == View::RunOut) {
    const bool isBowlersEnd = Mechanics().isBowlideSideStump;
    camera.SetPose({-21.49f, 6.38f, isBowlersEnd ? -12.56f : 4.67f}, {24.2f, isBowlersEnd ? 71.6f : 92.7f, 0}, 30);
    // With no run-out moment marked, the speed and the start set at the top of the method stand.
    if (ReplaySystem::GetCriticalPointPosition(ReplayType::RunOut) != ReplaySystem::kNotMarked) {
      replaySpeed = -1;
      replayStartFrame = FramesBefore(ReplayType::RunOut, kLeadIn);
    }
  }

  ballObject = ReplaySystem::GetChildByName("BowlingBall");
  if (!ballObject) return;
  trail = ballObject->Add<Trail>();
  trail->material = Mechanics().trailMat;
  trail->startWidth = 0.3f;
  trail->endWidth = 0.05f;
  trail->seconds = 0.2f;
  // Starting from the ball's present place keeps the first step from being measured from an old
  // replay's position.
  lastBallPos = ballObject->Position();
  lastBallStep = {};
}

void IGS_Replay::UpdateState() {
  switch (phase) {
    case Phase::Masked:
      if (!TimerPasses(kMaskSeconds)) return;
      // `Direct` reuses the timer for the run-up camera, which must start from 0.
      timer = 0;
      phase = Phase::Starting;
      // No replay is started, but the phase is already `Starting`: the next update lifts the mask,
      // finds nothing playing and leaves.
      if (GameManager::Instance()->IsUserSelectedDisableReplay()) return;
      ReplaySystem::Replay(replaySpeed, replayStartFrame, replayEndFrame);
      [[fallthrough]];
    case Phase::Starting:
      phase = Phase::Playing;
      Tell(&HUD::EnableActionReplayMask, false);
      Tell(&HUD::EnableSkip, true);
      ShowLive(false);
      [[fallthrough]];
    case Phase::Playing:
      if (!ReplaySystem::IsReplay()) return Leave();
      KeepTrailToOneFlight();
      if (view == View::Sequence) Direct();
      return;
    case Phase::Skipped:
      // `Skip` sets this to 2, so the first update brings it to 1 and the second leaves.
      if (--framesAfterSkip == 0) Leave();
      return;
  }
}

// Hiding the live scene touches only the players, stumps and ball; showing it also stops the
// replay and clears its HUD parts.
void IGS_Replay::ShowLive(bool isLive) {
  Players().ShowAllPlayers(isLive);
  Mechanics().ShowStumps(isLive);
  if (!isLive) return SetActive(Mechanics().bowlingBallObj, false);
  ReplaySystem::StopReplay();
  Tell(&HUD::EnableSkip, false);
  Tell(&HUD::EnableActionReplayMask, false);
}

// Cuts between three cameras by frame. With the no-ball mark at 40 and the shot at 70, the run-up
// dolly covers frames up to 39, the fixed view 40 to 90, and the chase the rest.
void IGS_Replay::Direct() {
  const int cursor = ReplaySystem::GetCursorPosition();
  if (cursor < ReplaySystem::GetCriticalPointPosition(ReplayType::NoBall)) {
    timer += time::Delta();
    CurrentCamera().SetPose(Vec3(-21.27f, 5.24f, -26.54f) + kForward * timer * kRunUpDollySpeed, {8.64f, 37.35f, 0},
                            35);
  } else if (cursor <= ReplaySystem::GetCriticalPointPosition(ReplayType::Shot) + kHoldAfterShot) {
    CurrentCamera().SetPose({-11.94f, 1.7f, 9.04f}, {8.64f, 152.7f, 0}, 45);
    // Kept up to date here so that the chase starts from where the ball last was.
    if (ballObject) prevPos = ballObject->Position();
  } else if (ballObject) {
    FollowBall();
  }
}

void IGS_Replay::KeepTrailToOneFlight() {
  if (!ballObject || !trail) return;
  const Vec3 step = ballObject->Position() - lastBallPos;
  // A negative dot product means a turn of more than 90 degrees: from (0, 0, -1) to (0.2, 0, 1) it
  // is -1, and the trail is cleared.
  if (glm::dot(step, lastBallStep) < 0) trail->Clear();
  // A frame without movement keeps the old direction, so a turn after a pause is still noticed.
  if (step != Vec3(0)) lastBallStep = step;
  lastBallPos = ballObject->Position();
}

void IGS_Replay::FollowBall() {
  SceneObject& camera = CurrentCamera().Object();
  const float step = time::Delta();
  CurrentCamera().EaseFieldOfView(55, 5);
  if (!ballObject->IsActive()) return;

  const Vec3 ball = ballObject->Position();
  // A ball at (30, 2, 40) puts the goal at (40, 8, 25).
  const Vec3 goal = WithY(ball + kChaseOffset, kChaseHeight);
  // Measured on the ground, without height. Once the goal lies outside the radius the camera stops
  // moving but still turns after the ball.
  if (Distance(WithY(goal, 0), ScoreManager::kScoringCenter) < ScoreManager::Instance()->fourRadius) {
    camera.SetPosition(Lerp(camera.Position(), goal, 0.3f * step));
  }
  CurrentCamera().TrackBall(Lerp(prevPos, ball, 0.2f * step));
  prevPos = ball;
}

void IGS_Replay::Skip() {
  // A second skip returns here, so it cannot restart the countdown.
  if (std::exchange(phase, Phase::Skipped) == Phase::Skipped) return;
  framesAfterSkip = 2;
  ShowLive(true);
}

void IGS_Replay::Leave() {
  match.SetStateTo(match.isGivenToThirdUmpire ? InGameStateType::IGS_ThirdUmpire : InGameStateType::IGS_Player_Exit);
}

void IGS_Replay::DoBeforeLeaving() {
  // After a skip the live scene is already back. The view is tested too because an entry without a
  // replay never resets `phase`, which may still be `Skipped` from an earlier one.
  if (view == View::None || phase != Phase::Skipped) ShowLive(true);
  Tell(&HUD::SetBottomBarActive, true);
}

}  // namespace taviq
