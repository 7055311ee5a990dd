#include "drive/hands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "delivery/ball/ball_movement.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/controls/shot_input.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/rules/swipes.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/game_manager.h"
#include "match/camera/camera_manager.h"
#include "match/records/game_session.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using enum SwipeDirection;
using BallState = BallMovement::BallState;
using Touch = input::Event::Kind;

constexpr std::array kStrokes = {Right, Down, Left, UpRight, Upleft, DownRight, DownLeft};
constexpr float kExpertTimingError = 0.03f;  // Seconds.
constexpr float kNoviceTimingError = 0.12f;
constexpr float kSecondsPerRun = 2.1f;
constexpr float kSecondsToGatherAndThrow = 0.7f;

bool IsTapScheme() { return GameManager::Instance()->BattingControlType() == BattingControlsType::Tap; }

bool IsIn(const MyPlayer* player, PlayerAction action) { return player && player->CurrentPlayerAction() == action; }

/// Degrees between a shot and the fielder who is nearest to its line. The bowler fields too.
float GapFor(SwipeDirection shot) {
  const Vec3 line = flight::ShotVelocity(1, 0, static_cast<float>(ShotAngleOf(shot)));
  const PlayerManagement& players = *PlayerManagement::Instance();
  float gap = 180;
  const auto narrow = [&](const MyPlayer* fielder) {
    gap = std::min(gap, Angle(line, fielder->Object().Position() - play::Striker()->Object().Position()));
  };
  for (const MyPlayer* fielder : players.fielders) narrow(fielder);
  if (players.bowler) narrow(players.bowler);
  return gap;
}

/// Until the ball could be back at a wicket; empty when it is not worth running for.
std::optional<float> SecondsUntilReturn(const BallMovement& ball) {
  const MyPlayer* fielder = PlayerManagement::Instance()->selectedPlayer;
  const bool isLoose = ball.curBallState == BallState::BAT_HIT || ball.curBallState == BallState::KEEPER_MISSED;
  if (!fielder || !isLoose || fielder->isSix || ball.isFakeBoundary) return std::nullopt;
  const SceneData& scene = *SceneData::Instance();
  const ScoreManager& rings = *ScoreManager::Instance();
  const float metres = std::min(Distance(fielder->fieldingTargetPos, scene.battingStumpsPos),
                                Distance(fielder->fieldingTargetPos, scene.bowlingStumpsPos));
  return fielder->timeLeft - ball.totalTimeElapsed + kSecondsToGatherAndThrow +
         metres / flight::ThrowSpeed(metres, rings.doubleRadius, rings.trippleRadius);
}

}  // namespace

float Hands::Error(float deviation) {
  return deviation * (chance.Float(-1, 1) + chance.Float(-1, 1) + chance.Float(-1, 1));
}

bool Hands::Bat() {
  const GameMechanics& mechanics = *GameMechanics::Instance();
  if (!play::IsUserBatting() || plan.hasPlayed) return false;
  if (IsIn(play::Striker(), PlayerAction::PA_BatsmanMovement) && !std::exchange(plan.isPrepared, true)) {
    PrepareShot();
    return true;
  }
  // A lesson stops the ball and says what to play.
  const bool isCoached = play::IsTutorial() && TutorialManager::Instance()->currentState != TutorialStates::TrailABall;
  // The timer of a ball that was left alone runs on after the ball has gone.
  if (!mechanics.startTimer || !mechanics.bowlingBallObj->IsActive() || isCoached) return false;

  if (!plan.secondsBeforeShot) {
    const SwipeTimings& windows = mechanics.Windows();
    plan.secondsBeforeShot =
        (windows.lateButGood + windows.perfect) / 2 + Error(IsExpert() ? kExpertTimingError : kNoviceTimingError);
  }
  const float gestureSeconds = (Driver::kSwipeFrames - 0.5f) * time::RealDelta();
  if (mechanics.timeToPlayShotAnimation - gestureSeconds > *plan.secondsBeforeShot) return false;
  plan.hasPlayed = true;
  if (IsTapScheme()) {
    TapHalf(plan.isLofted);
  } else {
    const bool isFromBehind = IsSpecialMode() || shot_input::IsCameraBehindBatsman();
    const SwipeDirection shot = ChooseShot(mechanics);
    SwipeScreen(isFromBehind ? HalfTurnSwipe(shot) : shot);
  }
  return true;
}

/// An expert lofts half his balls when the innings nears its end or the chase asks for more than a run and a half a
/// ball, and a quarter while overs are in hand; a novice lofts half of them whatever the match.
int Hands::LoftOneIn() const {
  constexpr int kBallsOfTheLastOvers = 4 * kBallsPerOver;
  constexpr float kRunsABallThatNeedLofting = 1.5f;
  const SessionManager* session = SessionManager::Instance();
  if (!IsExpert() || !session) return 2;
  const int ballsLeft = session->GetRemainingBalls();
  const int runsNeeded = session->GetTargetScore() - session->GetCurrentBattingTeamScore();
  const bool isChaseHard = session->GetTargetScore() > 0 && runsNeeded > kRunsABallThatNeedLofting * ballsLeft;
  return ballsLeft <= kBallsOfTheLastOvers || isChaseHard ? 2 : 8;
}

void Hands::PrepareShot() {
  plan.isLofted = IsSpecialMode() || play::IsFreeHit() || OneIn(LoftOneIn());
  if (play::IsTutorial()) return;
  if (!IsTapScheme()) {
    PressIfThere(plan.isLofted ? "Loft" : "Ground");
    return;
  }
  // The wheel is set before the ball is seen, and most balls can be driven.
  constexpr std::array kDrives = {Down, DownLeft, DownRight};
  const SwipeDirection aim =
      IsExpert() ? kDrives[chance.Int(0, kDrives.size())] : kStrokes[chance.Int(0, kStrokes.size())];
  PressIfThere("Aim" + EnumName(shot_input::IsCameraBehindBatsman() ? HalfTurnSwipe(aim) : aim));
}

SwipeDirection Hands::ChooseShot(const GameMechanics& mechanics) {
  const bool isLefty = play::Striker()->IsLeftHanded();
  const GridPos cell =
      CellOf(mechanics.currentBallLengthType, isLefty ? MirrorLine(mechanics.curBallDir) : mechanics.curBallDir);
  SwipeDirection best = kStrokes[chance.Int(0, kStrokes.size())];
  if (!IsExpert() && OneIn(2)) return best;

  float widestGap = -1;
  for (const SwipeDirection own : mechanics.Object().Get<PlayableShots>()->GetShotsList(cell)) {
    const SwipeDirection shot = isLefty ? MirrorSwipe(own) : own;
    const float gap = (IsExpert() ? GapFor(shot) : 0) + chance.Float(0, 15);
    if (own == Up || gap <= widestGap) continue;
    widestGap = gap;
    best = shot;
  }
  return best;
}

void Hands::SwipeScreen(SwipeDirection direction) {
  constexpr float kLength = 0.2f;  // Of the screen's height.
  const float radians = static_cast<float>(direction == Up ? 0 : ShotAngleOf(direction)) * kDegToRad;
  const Vec2 screen = application::ScreenSize();
  const Vec2 start(0.55f, 0.45f);
  driver.Swipe(start, start + Vec2(std::sin(radians) * screen.y / screen.x, std::cos(radians)) * kLength);
}

void Hands::TapHalf(bool isUpper) {
  const Vec2 spot(0.55f, isUpper ? 0.65f : 0.35f);
  driver.Swipe(spot, spot);
}

bool Hands::Run() {
  const GameMechanics& mechanics = *GameMechanics::Instance();
  const PlayerManagement& players = *PlayerManagement::Instance();
  if (!mechanics.bowlingBallObj->IsActive() || !play::IsUserBatting() || play::IsTutorial()) return false;
  const std::optional<float> seconds = SecondsUntilReturn(*mechanics.ballMovementScriptObj);
  if (!seconds || !players.enableRunButton || players.IsEitherBatsmanRunning()) return false;
  if (!plan.runMargin) plan.runMargin = IsExpert() ? 0.3f : 0.3f + Error(0.7f);
  return *seconds > kSecondsPerRun + *plan.runMargin && PressIfThere("RUN");
}

bool Hands::Bowl() {
  if (!play::IsUserBowling()) return false;
  switch (play::Bowler()->CurrentPlayerAction()) {
    case PlayerAction::PA_DirectionSelection:
      ChooseSwing();
      return true;
    case PlayerAction::PA_MarkerPlacement:
      DragMarker();
      return true;
    case PlayerAction::PA_BowlingMeter:
      StopSpeedMeter();
      return true;
    default:
      return false;
  }
}

void Hands::ChooseSwing() {
  if (OneIn(6)) PressIfThere(OneIn(2) ? "LeftSide" : "RightSide");
  if (OneIn(4)) PressIfThere("Preset" + std::to_string(chance.Int(1, kPresetCount + 1)));
  driver.Wait(chance.Float(0.3f, 1.2f));
  TapField();
}

void Hands::DragMarker() {
  driver.Wait(0.4f);
  const BowlingMarker* marker = BowlingMarker::Instance();
  const Camera* camera = marker ? CameraManager::Instance()->ActiveCamera() : nullptr;
  if (!camera) return;

  // An expert pitches it up, and allows for the angle and the swing so that it goes on to hit the stumps.
  const Vec3 stumps = GameMechanics::BattingStumpsPos();
  const float length = IsExpert() ? chance.Float(3.4f, 4.9f) : chance.Float(-1.5f, 4.5f);
  const float side = play::Bowler()->bowlerCurrentSide == PlayerSide::Left ? -1 : 1;
  const float drift = (GameMechanics::Instance()->swing - side * 1.3f) * (stumps.z - length) / 24;
  const Vec2 target(stumps.x + (IsExpert() ? Error(0.05f) - drift : Error(0.25f)), length);

  const Vec3 from = marker->Object().Position();
  const Vec3 pixel = camera->WorldToScreen(from);
  const auto markerMoveFor = [&](Vec3 pixels) {
    const Vec3 move = camera->ScreenToWorld(pixel + pixels) - camera->ScreenToWorld(pixel);
    return Vec2(move.x, move.z + 2 * move.y);
  };
  constexpr float kProbePixels = 100;
  const glm::mat2 response(markerMoveFor(kRight * kProbePixels), markerMoveFor(kUp * kProbePixels));
  const Vec2 drag = glm::inverse(response) * (target - Vec2(from.x, from.z)) * kProbePixels;
  const Vec2 screen = application::ScreenSize();
  driver.Swipe(Vec2(pixel) / screen, (Vec2(pixel) + drag) / screen);
  driver.Step();
}

void Hands::StopSpeedMeter() {
  const float stopAt = IsExpert() ? 0.62f : 0.5f + Error(0.1f);
  const auto isDue = [stopAt] {
    return !IsIn(play::Bowler(), PlayerAction::PA_BowlingMeter) ||
           GameMechanics::Instance()->GetBowlingSpeed() >= stopAt;
  };
  if (driver.Until(isDue, 5)) TapField();
}

bool Hands::FollowLesson() {
  if (!play::IsTutorial() || !GameManager::Instance()->IsPaused()) return false;
  driver.Wait(1.2f);
  const TutorialManager& tutorial = *TutorialManager::Instance();
  const auto asks = [&](TutorialActions action) { return tutorial.IsActionRequired(action); };
  using enum TutorialActions;
  if (tutorial.currentState == TutorialStates::ShotTypeTutorial) {
    PressIfThere(asks(SetShotTypeGround) ? "Ground"
                 : asks(SetShotTypeLoft) ? "Loft"
                 : asks(SwipeLeft)       ? "AimLeft"
                                         : "AimRight");
  } else if (asks(PressRunButton)) {
    if (!PressIfThere("RUN")) PressIfThere("CANCEL");
  } else if (IsTapScheme() && !asks(MoveBatsman)) {
    TapHalf(asks(SetShotTypeLoft));
  } else {
    SwipeScreen(asks(SwipeLeft) || asks(MoveBatsman) ? Left
                : asks(SwipeRight)                   ? Right
                : asks(SwipeUp)                      ? Up
                : asks(SwipeDownLeft)                ? DownLeft
                                                     : Down);
  }
  driver.Wait(0.2f);
  return true;
}

}  // namespace taviq
