/*
 * Jolts the camera by adding a random offset and tilt to its pose late in the frame, and takes
 * them off again in the next OnFrame. The jolts therefore do not pile up, and the camera's own
 * pose survives the shake. The red overlay runs on a timer of its own.
 */
#include "match/camera/camera_shake.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

constexpr float kBloodSeconds = 2;
constexpr Vec3 kForwardBias{0, 0, 0.2f};
// A shake of 0.02 m tilts by at most 0.23 degrees about an axis.
constexpr float kTiltDegreesPerMetre = 11.5f;

Vec3 PointInUnitSphere() {
  static RandomSource noise;
  Vec3 point;
  // Draws from the cube again until the point falls inside the sphere, so no direction is favoured
  // by the corners.
  do {
    point = {noise.Float(-1, 1), noise.Float(-1, 1), noise.Float(-1, 1)};
  } while (SquaredLength(point) > 1);
  return point;
}

}  // namespace

void CameraShake::Shake(float intensity, float seconds) {
  shakeIntensity = intensity;
  shakeSecondsLeft = seconds;
}

void CameraShake::ShowOnScreenBlood() {
  if (!bloodScreen) return;
  bloodScreen->SetActive(true);
  bloodSecondsLeft = kBloodSeconds;
}

void CameraShake::ShowBllodScreenContinuously(bool isOn) {
  if (!bloodScreen || bloodScreen->ActiveSelf() == isOn) return;
  bloodScreen->SetActive(isOn);
  if (Animator* pulse = bloodScreen->Get<Animator>()) pulse->SetEnabled(isOn);
}

void CameraShake::OnFrame() {
  Settle();
  FadeBlood();
}

void CameraShake::OnAfterMovement() {
  // With time stopped, the picture holds still and the countdown waits.
  if (shakeSecondsLeft <= 0 || time::Delta() == 0) return;
  shakeSecondsLeft -= time::Delta();
  offset = (PointInUnitSphere() + kForwardBias) * shakeIntensity;
  tilt = Euler(PointInUnitSphere() * shakeIntensity * kTiltDegreesPerMetre);
  Object().SetLocalPosition(Object().LocalPosition() + offset);
  Object().SetLocalRotation(Object().LocalRotation() * tilt);
}

void CameraShake::OnDisable() {
  Settle();
  shakeSecondsLeft = 0;
}

void CameraShake::Settle() {
  // A zero offset means that no jolt is applied, which makes a second call harmless. The tilt was
  // multiplied on the right, so its inverse must be too.
  if (offset == Vec3(0)) return;
  Object().SetLocalPosition(Object().LocalPosition() - std::exchange(offset, {}));
  Object().SetLocalRotation(Object().LocalRotation() * glm::inverse(tilt));
}

void CameraShake::FadeBlood() {
  if (bloodSecondsLeft <= 0 || !bloodScreen) return;
  bloodSecondsLeft -= time::Delta();
  if (Renderer* overlay = bloodScreen->Get<Renderer>()) {
    // With 1 of the 2 seconds left, the overlay is half faded.
    overlay->material.tint = Lerp(colors::kClear, colors::kWhite, bloodSecondsLeft / kBloodSeconds);
  }
  if (bloodSecondsLeft <= 0) bloodScreen->SetActive(false);
}

}  // namespace taviq
