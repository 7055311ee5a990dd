#include "frontend/player_rating.h"

#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "match/in_game_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {

void PlayerRating::OnCreate() {
  for (int i = 0; i < Count(starsList); ++i) {
    if (const SceneObject* star = Object().Find("star" + std::to_string(i))) starsList[i] = star->Get<Renderer>();
  }
  SetAlpha(0);
}

void PlayerRating::ApplyStarRating(MyPlayer& player, int stars) {
  parentPlayer = player;
  if (!HasIndex(starsList, stars)) return;
  for (int i = 0; i < Count(starsList); ++i) {
    if (starsList[i]) starsList[i]->material.texture = i <= stars ? starOn : starOff;
  }
}

void PlayerRating::OnFrame() {
  if (!parentPlayer) return;
  const bool isBowlerWaiting =
      InGameManager::Instance()->CurrentState() == InGameStateType::IGS_GamePlay &&
      PlayerManagement::Instance()->bowler->CurrentPlayerAction() == PlayerAction::PA_BowlingIdle;
  if (std::exchange(isVisible, isBowlerWaiting) != isBowlerWaiting) fade = 0;
  if (fade >= 1 && !isVisible) return;
  fade = Clamp01(fade + time::Delta() * fadeSpeed);
  SetAlpha(isVisible ? fade : 1 - fade);
  Object().SetLocalPosition(WithY(parentPlayer->GetVisualPosition(), 0));
}

void PlayerRating::SetAlpha(float alpha) {
  for (Renderer* star : starsList) {
    if (star) star->material.tint.a = alpha;
  }
}

}  // namespace taviq
