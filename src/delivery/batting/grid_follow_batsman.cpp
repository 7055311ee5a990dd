/*
 * Puts the batting grid at the striker's position plus an offset after each movement step. The
 * sideways part changes sign with his batting hand, so SetGridOffset must run again when a batsman
 * of the other hand takes strike.
 */
#include "delivery/batting/grid_follow_batsman.h"

#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "engine/scene/scene_object.h"
#include "players/my_player.h"

namespace taviq {

void GridFollowBatsman::SetGridOffset() {
  constexpr float kTowardsOff = 0.4f;
  if (const MyPlayer* batsman = play::Striker()) offset.x = batsman->IsLeftHanded() ? kTowardsOff : -kTowardsOff;
}

void GridFollowBatsman::OnAfterMovement() {
  const MyPlayer* batsman = play::Striker();
  const GameMechanics* mechanics = GameMechanics::Instance();
  if (batsman && mechanics && mechanics->allowGridMovement) Object().SetPosition(batsman->Object().Position() + offset);
}

}  // namespace taviq
