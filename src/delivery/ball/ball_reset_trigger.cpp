/*
 * Ends the delivery at once when the match ball enters the trigger unhit in a special mode,
 * setting NONE first so that the ball's own frame checks stop.
 */
#include "delivery/ball/ball_reset_trigger.h"

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace taviq {

void BallResetTrigger::OnTrigger(Collider& other) {
  BallMovement* ball = other.Object().Get<BallMovement>();
  if (!ball || !IsSpecialMode() || GameMechanics::Instance()->isConnectedWithBat) return;
  ball->ChangeBallState(BallMovement::BallState::NONE);
  ball->InvokeResetSequence(0);
}

}  // namespace taviq
