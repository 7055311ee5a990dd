#pragma once

#include "players/player_action.h"

namespace taviq {

class Animator;

/// On the take state of a cricketer's animator: carries him forward through a dive, a slide or a running pick-up.
class FielderUnits {
 public:
  void OnEnter(Animator& animator);
  void OnUpdate(Animator& animator);
  void OnExit(Animator& animator) const;

 private:
  CatchType type = CatchType::None;
  float totalTimeElapsed = 0;
};

}  // namespace taviq
