/*
 * Stateless helpers that act on the object or request handed to them. ClampAngles builds on
 * ClampAngle, once per axis; the others stand alone.
 */
#include "framework/core/global_helper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"
#include "framework/audio/audio_manager.h"

namespace taviq {

SceneObject* GlobalHelper::FindChildObject(SceneObject* parent, std::string_view name, bool checkDisabled) {
  if (!parent || parent->name == name) return parent;
  return parent->Find(name, checkDisabled ? Inactive::Include : Inactive::Skip);
}

void GlobalHelper::SetAlpha(ui::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}

void GlobalHelper::ActiveOrDeactive(Component& component) {
  component.SetObjectActive(!component.Object().ActiveSelf());
}

void GlobalHelper::PlayAudioClipIfNotPlaying(Component& component, const SoundPtr& clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip, component.Object());
}

// A finished request with an error or an empty body still counts as not done, and each further
// call on it logs the warning again.
bool GlobalHelper::IsWWWNotDone(const http::Request& request) {
  if (request.Ok() && !request.Body().empty()) return false;
  if (request.IsDone()) log::Warn("A web call returned {}", request.Ok() ? "no text" : request.Error());
  return true;
}

SceneObject* GlobalHelper::GetRayCastTranasfom(const SceneObject& from, Vec3 direction, float distance) {
  // The direction is normalized so that its length does not stretch the reach given by distance.
  const auto hit = physics::Raycast({from.Position() + kUp, Normalized(direction)}, distance);
  return hit ? &hit->collider->Object() : nullptr;
}

float GlobalHelper::ClampAngle(float angle, float min, float max) {
  // Brings 350 to -10, so a range such as -30 to 30 keeps it instead of clamping it to 30.
  if (angle > 180) angle -= 360;
  if (angle < -360) angle += 360;
  // Reached by inputs above 720: 750 is 390 after the first step and 30 after this one.
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

void GlobalHelper::ClampAngles(SceneObject& object, Vec2 xRange, Vec2 yRange, Vec2 zRange, float inertiaSpeed) {
  const Vec3 angles = object.EulerAngles();
  const Quat target = Euler(ClampAngle(angles.x, xRange.x, xRange.y), ClampAngle(angles.y, yRange.x, yRange.y),
                            ClampAngle(angles.z, zRange.x, zRange.y));
  // The step is a share of the remaining turn: a frame of 0.02 s at speed 5 covers a tenth of it.
  object.SetRotation(Slerp(object.Rotation(), target, time::Delta() * inertiaSpeed));
}

}  // namespace taviq
