/*
 * Slides the keeper sideways to a ball and hands the number of his catch to the animator.
 * MoveTowards sets a target and restarts the timer, OnFrame moves him while it runs, and Reset
 * ends the slide at the position that OnStart stored.
 */
#include "minigames/keeper_mechanics.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

// The slide's timer ends at 1, so 2 a second makes it last half a second.
constexpr float kSlidesPerSecond = 2;

}  // namespace

void KeeperMechanincs::OnStart() {
  animator = Object().GetInChildren<Animator>(Inactive::Include);
  numOfBalls = 0;
  intialPosition = targetPosition = Object().Position();
}

void KeeperMechanincs::SetKeeperState(KeeperState state) {
  if (state != KeeperState::None && animator) animator->SetInt("catchType", keeping::ButtonOf(state));
}

// The target is measured from where he stands now, so a call during a slide starts afresh from
// there.
void KeeperMechanincs::MoveTowards(float sideways) {
  targetPosition = Object().Position() + Vec3(sideways, 0, 0);
  interpolateTimer = 0;
  interpolateStart = true;
}

void KeeperMechanincs::Reset() {
  interpolateStart = false;
  Object().SetPosition(intialPosition);
  targetPosition = intialPosition;
  interpolateTimer = 0;
}

void KeeperMechanincs::OnFrame() {
  if (!interpolateStart) return;
  interpolateTimer += kSlidesPerSecond * time::Delta();
  if (interpolateTimer >= 1) {
    interpolateStart = false;
    return;
  }
  // From where he is now each frame, so that he sets off quickly and settles gently.
  Object().SetPosition(Lerp(Object().Position(), targetPosition, interpolateTimer));
}

}  // namespace taviq
