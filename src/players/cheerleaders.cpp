/*
 * Keeps the dancers hidden from the start until DisplayCheerleaders shows them, and registers them
 * with the match so that other code can reach them. Their costume is settled once at the start,
 * from the game mode.
 */
#include "players/cheerleaders.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "match/in_game_manager.h"
#include "players/kit/outfit.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;

void Cheerleaders::OnStart() {
  Match().cheerleaders = this;
  ChangeMaterial();
  DisplayCheerleaders(false);
}

void Cheerleaders::DisplayCheerleaders(bool isShown) {
  SetObjectActive(isShown);
  if (auto* music = Object().Get<AudioSource>(); music && isShown) music->Play();
}

void Cheerleaders::ChangeMaterial() {
  if (!Game().isBeachMode && !IsMode(GameMode::Tournament)) return;
  for (const SceneObject* dancer : Object().Children()) SetTexture(dancer->Find("cheerleaders_geo"), specialCostume);
}

void CheerGirl::OnEnable() {
  // Drawn once per enabling and given to all animators beneath her, so they share the value 0 or
  // 1.
  const float dance = Roll() % 2;
  for (Animator* animator : Object().GetAllInChildren<Animator>()) animator->SetFloat("random", dance);
}

}  // namespace taviq
