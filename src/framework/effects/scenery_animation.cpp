/*
 * Animates scenery by moving texture offsets: UVAnimation in timed steps from a routine that
 * OnFrame starts again once it has ended, Waves a little each frame.
 */
#include "framework/effects/scenery_animation.h"

#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

RandomSource startDelays;

void SwitchCameraFlashes(bool on) {
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->EnableCrowdCameraFlashes(on);
}

}  // namespace

void UVAnimation::OnFrame() {
  if (GameManager::Instance()->animateCrowd && !IsRoutineRunning(cheer)) cheer = StartRoutine(Cheer());
}

Routine UVAnimation::Cheer() {
  co_await Seconds(startDelays.Float(minStartDelay, maxStartDelay));
  const Ref<Renderer> renderer = Object().Get<Renderer>();
  // At least one frame each way: with a 0 the inner loop would never wait and the outer one would
  // spin for good.
  const IVec2 sheet = glm::max(textureMatrix, 1);
  SwitchCameraFlashes(true);
  while (renderer && GameManager::Instance()->animateCrowd) {
    for (int frame = 0; renderer && frame < sheet.x * sheet.y; ++frame) {
      // In a sheet of 4 by 2, frame 5 is column 1, row 1, at offset (0.25, 0.5).
      renderer->material.uvOffset = Vec2(frame % sheet.x, frame / sheet.x) / Vec2(sheet);
      co_await Seconds(timeBetweenFrames);
    }
  }
  if (renderer) renderer->material.uvOffset = {};
  SwitchCameraFlashes(false);
}

void Waves::OnFrame() {
  scrolled = Repeat(scrolled + time::Delta() * sideIntensity, 1);
  if (auto* renderer = Object().Get<Renderer>()) {
    renderer->material.uvOffset = {offsetX ? scrolled : 0, offsetY ? scrolled : 0};
  }
}

}  // namespace taviq
