#pragma once

#include "engine/anim/animator_graph.h"

namespace taviq::content {

/// Driven by the parameters of `PlayerAnimation`. Every take plays in the state "Take", and the walk-on in
/// "BatsmanIntro". Nothing leads to "Showcase", a pose with the bat on the shoulder: a menu plays it by name.
AnimatorGraph CricketerGraph();

/// The states "Idle", "Extras", "FreeHit", "Score" and "ThirdUmpire". Clearing a signal's parameter when its state
/// ends is left to the umpire's behaviour.
AnimatorGraph UmpireGraph();

/// Two dances, by the float "random".
AnimatorGraph DancerGraph();

}  // namespace taviq::content
