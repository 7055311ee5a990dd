/*
 * Plays a hit along the predicted path, placing the object by a clock that advances with the
 * physics steps. The super sixes variant computes its first arc from the launch velocity and turns
 * to the stored path after the landing, which OnFrame detects and reports. StartMovement has to
 * run first, as it fills the path.
 */
#include "delivery/ball/batting_ball.h"

#include <algorithm>

#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

constexpr Vec3 kOffTheField{1000};
constexpr float kNearPeakMetres = 25;
constexpr float kNearLandingMetres = 5;

}  // namespace

void BattingBall::StartMovement(float startTime) {
  const std::span<const PosNTime> predicted = GameMechanics::Instance()->PredictedPath();
  // A copy, so a later prediction cannot change a flight that is under way.
  path.assign(predicted.begin(), predicted.end());
  // It must be on the path from the first frame, or its trail would lead in from far away.
  timeElapsed = path.empty() ? startTime : std::max(startTime, path.front().time + time::kPhysicsStep);
  Object().SetPosition(FindPositionByTime(timeElapsed));
}

Vec3 BattingBall::FindPositionByTime(float time) const { return PositionOnPath(path, time).value_or(kOffTheField); }

void BattingBall::OnPhysicsStep() {
  if (timeElapsed >= Duration()) return;
  Object().SetPosition(FindPositionByTime(timeElapsed));
  timeElapsed += time::kPhysicsStep;
}

void HitSixerModeBattingBall::StartMovement(float startTime) {
  BattingBall::StartMovement(startTime);
  timeElapsed = 0;
  if (path.empty()) return;
  // With no grounded point the last one serves as the landing. In a path of 40 points that is
  // index 39, and the peak is taken at index 19, halfway along.
  const auto landing = std::min(std::ranges::find(path, true, &PosNTime::isgrounded), path.end() - 1);
  firstGroundedPosition = landing->pos;
  firstPeakPosition = path[(landing - path.begin()) / 2].pos;
  launchVelocity = GameMechanics::Instance()->velocityFromBat;
  if (path.size() > 1) normalVector = glm::cross(path[1].pos - path[0].pos, kUp);
  Object().SetPosition(path.front().pos);
}

void HitSixerModeBattingBall::OnPhysicsStep() {
  if (path.empty()) return;
  if (!groundPointReached || timeElapsed <= path.front().time) {
    Object().SetPosition(flight::PositionAt(timeElapsed, path.front().pos, launchVelocity));
  } else if (timeElapsed < Duration()) {
    Object().SetPosition(FindPositionByTime(timeElapsed));
  }
  // A multiplier of 0.5 halves the time added per step, which slows the flight without changing
  // its arc.
  timeElapsed += time::kPhysicsStep * ballSpeedMultiplier;
}

void HitSixerModeBattingBall::OnFrame() {
  if (path.empty() || groundPointReached) return;
  const Vec3 position = Object().Position();
  if (Distance(position, firstPeakPosition) < kNearPeakMetres) peakPointReached = true;
  // A slow frame can carry it right past the landing point and under the grass.
  groundPointReached = Distance(position, firstGroundedPosition) < kNearLandingMetres || position.y < 0;
  if (groundPointReached) SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Emit();
}

}  // namespace taviq
