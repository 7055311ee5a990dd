#pragma once

#include "engine/scene/component.h"

namespace taviq {

class MyPlayer;

/// Three stars on the grass under a cricketer, shown while the bowler waits at his mark.
class PlayerRating : public Component {
 public:
  /// Follows `player` from now on. `stars` is a `StarType`: 0 lights one.
  void ApplyStarRating(MyPlayer& player, int stars);
};

}  // namespace taviq
