/*
 * Holds what the rig's cameras share: the lens, the animator, going on air, placing by hand and
 * aiming at a ball. The pose found at creation is the one a unit returns to when it loses its
 * target. That return can be pending on a timer, so Activate completes it early, while SetPose and
 * Follow cancel it. TrackBall widens the lens beyond its field of view, and CloseLens undoes this
 * whenever the unit is cut or placed anew.
 */
#include "match/camera/camera_unit.h"

#include <cmath>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq {

void CameraUnit::OnCreate() {
  Init();
  initialPos = Object().Position();
  initialRotation = Object().Rotation();
  initialFOV = assosiatedCamera->fieldOfView;
}

// Runs both from CameraManager and from OnCreate, so it has to bear repetition; GetOrAdd keeps it
// from adding a second lens.
void CameraUnit::Init() {
  assosiatedCamera = Object().GetOrAdd<Camera>();
  assosiatedAnimator = Object().GetInParents<Animator>();
}

void CameraUnit::Activate(bool isOn) {
  if (IsInvoking(&CameraUnit::ReturnToFirstPose)) ReturnToFirstPose();
  CloseLens();
  if (assosiatedAnimator) {
    HoldAnimator(false);  // Only a running animator is rewound by a cut.
    return assosiatedAnimator->SetObjectActive(isOn);
  }
  // Climbs to the ancestor directly below the "SceneCameras" object, or to the topmost one if
  // there is none, so that the unit's whole branch is switched.
  SceneObject* branch = &Object();
  while (branch->Parent() && !Contains(branch->Parent()->name, "SceneCameras")) branch = branch->Parent();
  branch->SetActive(isOn);
}

void CameraUnit::HoldAnimator(bool isHeld) {
  if (assosiatedAnimator) assosiatedAnimator->SetEnabled(!isHeld);
}

void CameraUnit::SetPose(Vec3 position, Vec3 eulerAngles, float fieldOfView) {
  // A pending return would otherwise overwrite this pose a moment later.
  CancelInvoke(&CameraUnit::ReturnToFirstPose);
  CloseLens();
  Object().SetPosition(position);
  Object().SetEulerAngles(eulerAngles);
  if (fieldOfView > 0) assosiatedCamera->fieldOfView = fieldOfView;
}

float CameraUnit::GetFieldOfView(Vec3 point, float height) const {
  // Depth is measured along the view axis, not as the straight distance. For 12 m at a depth of 30
  // m the result is 2 * atan(6 / 30), about 22.6 degrees.
  const float depth = glm::dot(point - Object().Position(), Object().Forward());
  return 2 * std::atan2(height / 2, std::abs(depth)) * kRadToDeg;
}

void CameraUnit::EaseFieldOfView(float degrees, float rate) {
  assosiatedCamera->fieldOfView = Lerp(assosiatedCamera->fieldOfView, degrees, rate * time::Delta());
}

void CameraUnit::TrackBall(Vec3 ball) {
  constexpr float kLowMetres = 2, kHighMetres = 7;
  constexpr float kGroundAheadMetres = 45;
  constexpr float kBehindScoreStripDegrees = 8;
  constexpr float kMostDegreesBelowBall = 58;
  constexpr float kSkyOverBall = 0.36f;  // As a part of what is shown below it.
  constexpr float kTightestViewMetres = 7, kWidestDegreesForNearBall = 55;
  Object().LookAt(ball);
  const Vec3 toBall = ball - Object().Position();
  const float elevation = std::atan2(toBall.y, Length(WithY(toBall, 0))) * kRadToDeg;
  // Angle from the horizon down to the ground 45 m ahead, plus a margin. From a height of 3 m that
  // is 3.8 + 8 = 11.8 degrees.
  const float groundDip = std::atan2(Object().Position().y, kGroundAheadMetres) * kRadToDeg + kBehindScoreStripDegrees;
  const float weight = Smooth(InverseLerp(kLowMetres, kHighMetres, ball.y));
  const float below = weight * std::min(elevation + groundDip, kMostDegreesBelowBall);
  // Keeps a near ball from filling the picture: at 4 m, a 7 m view would take 82 degrees, so the
  // cap of 55 applies and half of it is 27.5.
  const float leastHalf = std::min(GetFieldOfView(ball, kTightestViewMetres), kWidestDegreesForNearBall) / 2;
  Camera& lens = *assosiatedCamera;
  // Only what the lens does not already show is added. For a far ball above 7 m, 40 degrees up and
  // seen from 3 m, `below` is 51.8; a 30 degree lens shows 15 of it, so extraBelow is 36.8. Above,
  // 51.8 * 0.36 = 18.6 leaves 3.6.
  const auto extraFor = [&](float half) { return std::max(0.f, std::max(half, leastHalf) - lens.fieldOfView / 2); };
  lens.extraBelow = extraFor(below);
  lens.extraAbove = extraFor(below * kSkyOverBall);
}

void CameraUnit::CloseLens() { assosiatedCamera->extraBelow = assosiatedCamera->extraAbove = 0; }

bool CameraUnit::IsVisible(Vec3 point) const {
  constexpr float kAspect = 16.f / 9;
  const Vec4 clip = assosiatedCamera->Projection(kAspect) * assosiatedCamera->View() * Vec4(point, 1);
  // A point behind the camera has a negative w and fails both tests.
  return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

bool CameraUnit::CanPauseBall() {
  const BallMovement::BallState state = Ball().curBallState;
  return state == BallMovement::BallState::BAT_HIT || state == BallMovement::BallState::KEEPER_MISSED;
}

BallMovement& CameraUnit::Ball() { return *GameMechanics::Instance()->ballMovementScriptObj; }

void CameraUnit::Follow(SceneObject* target) {
  // A ball's end is followed by a cut a frame or two later, and the first pose would flash up in between.
  constexpr float kSecondsForCut = 0.12f;
  followObject = target;
  CancelInvoke(&CameraUnit::ReturnToFirstPose);
  if (target) return;
  // Reset only when the target is dropped; changing from one target to another keeps them.
  canFollow = startFollowing = false;
  IsRunning() ? Invoke(&CameraUnit::ReturnToFirstPose, kSecondsForCut) : ReturnToFirstPose();
}

void CameraUnit::ReturnToFirstPose() {
  CancelInvoke(&CameraUnit::ReturnToFirstPose);
  CloseLens();
  Object().SetPosition(initialPos);
  Object().SetRotation(initialRotation);
  assosiatedCamera->fieldOfView = initialFOV;
}

bool CameraUnit::HasTargetLeftView() {
  // Once the target has left the picture this stays true, even if it comes back into view, until
  // Follow(nullptr) clears it.
  if (canFollow) return true;
  canFollow = !IsVisible(followObject->Position());
  return false;
}

bool CameraUnit::IsAnimatedBroadcast() const { return camType == CameraID::BattingBroadCast && assosiatedAnimator; }

}  // namespace taviq
