#pragma once

#include <functional>

#include "engine/anim/animator_graph.h"

namespace taviq::content {

/// Driven by the parameters of `PlayerAnimation`. Every take plays in the state "Take", and the walk-on in
/// "BatsmanIntro". Nothing leads to "Showcase", a pose with the bat on the shoulder: a menu plays it by name.
AnimatorGraph CricketerGraph();

/// The keeper of the keeping game: "Idle", a crouch, and the catches "Catch1" to "Catch10", each entered once when
/// the integer "catchType" takes its number. `onEnter` runs on entering any state. The gloves close `takeSeconds`
/// into a catch.
AnimatorGraph KeeperGameGraph(float takeSeconds, const std::function<void(Animator&)>& onEnter);

/// The states "Idle", "Extras", "FreeHit", "Score" and "ThirdUmpire". Clearing a signal's parameter when its state
/// ends is left to the umpire's behaviour.
AnimatorGraph UmpireGraph();

/// Two dances, by the float "random".
AnimatorGraph DancerGraph();

}  // namespace taviq::content
