/*
 * Plays one effect per call: PlayParticles has Pick choose it, places it or turns on the interface
 * camera, and starts it. The choice stays in currentFx, from which a repeating look derives the
 * isParticlePlaying flag. Delayed calls switch the camera off after two seconds and stop the
 * flower pots after the caller's duration.
 */
#include "framework/effects/particle_manager.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "framework/core/global_helper.h"
#include "framework/core/singleton.h"
#include "match/camera/camera_manager.h"

namespace taviq {
namespace {

constexpr float kUiCameraSeconds = 2;
constexpr float kFirstLookSeconds = 2;
constexpr float kLookIntervalSeconds = 0.1f;

ParticleEmitter* PickOne(const std::vector<Ref<ParticleEmitter>>& effects) {
  if (!effects.empty()) return random::Pick(effects);
  log::Warn("There is no celebration effect to play");
  return nullptr;
}

void SwitchUiCamera(bool on) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->EnableAdditionalCamera(CameraID::UICamera, on);
}

}  // namespace

ParticleManager* ParticleManager::Instance() { return SceneInstance<ParticleManager>(); }

void ParticleManager::OnCreate() {
  if (!tapParticles) tapParticles = GlobalHelper::FindChild<ParticleEmitter>(Object(), "TapParticle");
}

void ParticleManager::OnStart() {
  InvokeRepeating(&ParticleManager::UpdateForParticles, kFirstLookSeconds, kLookIntervalSeconds);
}

void ParticleManager::PlayParticles(ParticleType particle, Vec3 pos, float durationInSec) {
  // Kept even when no effect is found, since PlayFlowerPotParticles reuses the place of the last
  // request, whatever its kind.
  lastPos = pos;
  // A missing effect also clears currentFx, so the next look reports nothing playing.
  currentFx = Pick(particle);
  if (!currentFx) return;

  if (particle == ParticleType::FOUR || particle == ParticleType::SIX) {
    SwitchUiCamera(true);
    Invoke(&ParticleManager::StopUiCamera, kUiCameraSeconds);
  } else {
    currentFx->Object().SetPosition(pos);
  }
  if (particle == ParticleType::FlOWER_POT) Invoke(&ParticleManager::StopFlowerPotParticles, durationInSec);
  // StopFlowerPotParticles leaves its object inactive, so the object is switched on before Play.
  currentFx->SetObjectActive(true);
  currentFx->Play();
}

ParticleEmitter* ParticleManager::Pick(ParticleType particle) {
  switch (particle) {
    case ParticleType::BAT_HIT:
      return batHitFx;
    case ParticleType::FOUR:
      return PickOne(fourFx);
    case ParticleType::FlOWER_POT:
      return flowerPotFx;
    case ParticleType::SIX:
      return PickOne(sixFx);
    case ParticleType::BOWLED:
      return bowledFx;
    case ParticleType::CATCH:
      return catchFx;
    case ParticleType::BONUS:
      return bonusParticle;
  }
  // Reached only by a number outside the enumeration; PlayParticles then plays nothing.
  return nullptr;
}

void ParticleManager::StopFlowerPotParticles() {
  if (flowerPotFx) flowerPotFx->Stop();
  SetActive(flowerPotFx, false);
}

void ParticleManager::EnableCelebrationParticles(bool isEnable) { SetActive(celebrations, isEnable); }

void ParticleManager::ShowTapParticle(Vec2 screenPos, float distance, bool isLoft) {
  const CameraManager* cameras = CameraManager::Instance();
  const Camera* camera = cameras ? cameras->ActiveCamera() : nullptr;
  // The mark lies on the camera's ray through the tapped point, so without an active camera there
  // is no place for it.
  if (!tapParticles || !camera) return;
  tapParticles->palette = {isLoft ? colors::kRed : colors::kWhite};
  tapParticles->Object().SetPosition(camera->ScreenRay(screenPos).At(distance));
  tapParticles->SetObjectActive(true);
  tapParticles->Play();
}

void ParticleManager::PlayTimerModeScoreParticle() {
  SetActive(timerModeScoreParticle, true);
  if (timerModeScoreParticle) timerModeScoreParticle->Play();
}

void ParticleManager::StopUiCamera() { SwitchUiCamera(false); }

void ParticleManager::UpdateForParticles() {
  // Looked at every 0.1 seconds and first after 2, so the flag can trail by about a tenth of a
  // second and stays false until the first look.
  isParticlePlaying = currentFx && currentFx.Get() != batHitFx.Get() && currentFx->IsPlaying();
}

}  // namespace taviq
