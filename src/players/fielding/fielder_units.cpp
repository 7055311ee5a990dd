/*
 * Slides a fielder along his facing for the first part of a take, at a share of his running speed
 * fixed by the take that was read on entry.
 */
#include "players/fielding/fielder_units.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "players/fielding/take.h"
#include "players/my_player.h"

namespace taviq {

void FielderUnits::OnEnter(Animator& animator) {
  type = static_cast<CatchType>(animator.GetInt("CatchType"));
  totalTimeElapsed = 0;
}

void FielderUnits::OnUpdate(Animator& animator) {
  const TakeSlide slide = SlideOf(type);
  SceneObject& figure = animator.Object();
  const MyPlayer* player = figure.Get<MyPlayer>();
  totalTimeElapsed += animator.DeltaSeconds();
  // At 6 m/s a Mid_Dive carries him at 3 m/s for 0.66 s, about 2 m.
  if (!player || totalTimeElapsed >= slide.seconds) return;
  figure.Move(figure.Forward() * (slide.speedFactor * player->GetRunningSpeed() * animator.DeltaSeconds()));
}

void FielderUnits::OnExit(Animator& animator) const {
  if (type == CatchType::Low_Run_PickUp) animator.SetInt("CatchType", static_cast<int>(CatchType::None));
}

}  // namespace taviq
