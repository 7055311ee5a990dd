#pragma once

#include "content/cameras/shots.h"
#include "engine/anim/animator_graph.h"

namespace taviq::content {

/// The wide view with which the broadcast opens.
Framing OpeningView();
/// Over the striker's shoulder, high enough to see the marker past him.
Framing StrikersView();

/// The broadcast camera, from the players taking their places to the ball leaving the hand. Between balls it cuts
/// round the ground and the players; at the tap it goes behind the bowler's arm, and tightens with his run-up.
AnimatorGraph BroadcastGraph();

}  // namespace taviq::content
