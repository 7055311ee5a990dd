#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

class ParticleEmitter;

/// Picks, places and plays the effects of a match. Any of them may be missing.
class ParticleManager : public Component {
 public:
  enum class ParticleType { BAT_HIT, FOUR, FlOWER_POT, SIX, BOWLED, CATCH, BONUS };

  /// Null in a scene without one.
  static ParticleManager* Instance();

  /// Fours and sixes ignore `pos` and play in front of the interface camera. Only the flower pots heed the duration.
  void PlayParticles(ParticleType particle, Vec3 pos, float durationInSec = 1);
  void PlayFlowerPotParticles() { PlayParticles(ParticleType::FlOWER_POT, lastPos); }
  void StopFlowerPotParticles();
  void EnableCelebrationParticles(bool isEnable);
  /// Marks a tap, `distance` metres in front of the camera.
  void ShowTapParticle(Vec2 screenPos, float distance, bool isLoft);
  void PlayTimerModeScoreParticle();
  /// Whether the effect played last, other than the bat's spark, was still going a moment ago.
  bool IsParticlePlaying() const { return isParticlePlaying; }
  void StopUiCamera();

  Ref<ParticleEmitter> batHitFx;
  std::vector<Ref<ParticleEmitter>> fourFx;
  std::vector<Ref<ParticleEmitter>> sixFx;
  Ref<ParticleEmitter> flowerPotFx;
  Ref<ParticleEmitter> catchFx;
  Ref<ParticleEmitter> bowledFx;
  Ref<ParticleEmitter> bonusParticle;
  Ref<ParticleEmitter> tapParticles;  ///< When not set, that of the child "TapParticle".
  Ref<ParticleEmitter> celebrations;
  Ref<ParticleEmitter> timerModeScoreParticle;

  void OnCreate() override;
  void OnStart() override;

 private:
  ParticleEmitter* Pick(ParticleType particle);
  void UpdateForParticles();

  Ref<ParticleEmitter> currentFx;
  Vec3 lastPos;
  bool isParticlePlaying = false;
};

}  // namespace taviq
