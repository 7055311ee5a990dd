/*
 * Hands over from the animated run-up to a still camera that zooms after the ball. A ball that
 * leaves the picture before following may start is paused where that is possible; once following
 * starts it is released, and the zoom begins on a later step.
 */
#include "match/camera/roaming_camera.h"

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

constexpr float kRunUpCutOff = 0.85f;
constexpr float kZoomBeyondMetres = 10;

}  // namespace

void RoamingCamera::EnableAnimator(bool isOn) {
  if (!isOn) StartBowlingAnim(false);
  HoldAnimator(!isOn);
}

void RoamingCamera::StartBowlingAnim(bool isBowling) {
  if (IsAnimatedBroadcast()) assosiatedAnimator->SetBool("Bowl", isBowling);
}

void RoamingCamera::OnFrame() {
  if (!IsAnimatedBroadcast() || !assosiatedAnimator->IsInState("Bowling")) return;
  // The cut-off is a share of the clip: a run-up of 2 seconds ends after 1.7.
  if (assosiatedAnimator->NormalizedTime() > kRunUpCutOff) EnableAnimator(false);
}

void RoamingCamera::OnAfterMovement() {
  if (!followObject || !HasTargetLeftView()) return;
  if (!startFollowing && CanPauseBall()) return Ball().PauseBall(true);
  if (Ball().curBallState == BallMovement::BallState::PAUSED) {
    if (startFollowing) Ball().PauseBall(false);
    return;
  }
  EaseFieldOfView(20, 0.5f);
  // A ball at exactly `speed` is zoomed on but not turned after.
  if (GameMechanics::Instance()->currBallSpeed <= speed) return;
  Object().LookAt(followObject->Position());
  if (Distance(followObject->Position(), Object().Position()) > kZoomBeyondMetres) EaseFieldOfView(10, 2);
}

}  // namespace taviq
