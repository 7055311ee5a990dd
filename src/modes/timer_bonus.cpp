/*
 * Bobs and spins a pickup and waits for the struck ball to touch it. The touch sets off the
 * effects, switches on the timer HUD's power-up and hides the pickup until a delayed call brings
 * it back.
 */
#include "modes/timer_bonus.h"

#include <cmath>

#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/effects/particle_manager.h"
#include "hud/hud.h"
#include "hud/modes/timer_mode_hud.h"

namespace taviq {
namespace {

constexpr float kShadowHeight = 0.01f;  // metres

void SetHeight(SceneObject& object, float height) {
  const Vec3 at = object.Position();
  object.SetPosition({at.x, height, at.z});
}

}  // namespace

void TimerBonus::OnCreate() {
  originalY = Object().Position().y;
  shadow = Object().Child("Shadow");
}

void TimerBonus::OnFrame() {
  // The height is worked out from the starting height, not added to the last one, so it cannot
  // drift.
  if (allowMovement) SetHeight(Object(), originalY + std::sin(time::Now()) * floatStrength);
  if (allowRotation) Object().Orbit(Object().Position(), kUp, rotateSpeed * time::Delta());
  // A child moves with its parent, so the shadow is put back on the ground after the bobbing.
  if (shadow) SetHeight(*shadow, kShadowHeight);
}

void TimerBonus::OnTrigger(Collider& other) {
  if (other.Object().tag != "FAKEBALL") return;
  if (ParticleManager* particles = ParticleManager::Instance())
    particles->PlayParticles(ParticleManager::ParticleType::BONUS, Object().Position());
  if (GameMechanics* delivery = GameMechanics::Instance()) delivery->PlayAudio(AudioStates::CHeering_BigHits);
  if (const HUD* hud = HUD::Instance(); hud && hud->TimerHUD()) hud->TimerHUD()->SetPowerupActivated(true);
  // This call has to fire while the object is inactive, or the pickup would stay away.
  Invoke(&TimerBonus::EnableBonus, kAwaySeconds);
  SetObjectActive(false);
}

}  // namespace taviq
