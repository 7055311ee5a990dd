#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "minigames/keeper_rules.h"

namespace taviq {

/// How the machine's balls were meant to grow harder level by level: for each catch, the launch that calls for it.
/// The launcher aims by its own rules and reads none of this; the table stays with the scene for tuning.
class KeeperLevelProgression : public Component {
 public:
  /// One launch: the catch it asks for, the ball's velocity in m/s and its spin in rad/s, both in world space.
  struct LParams {
    keeping::KeeperState state = keeping::KeeperState::None;
    Vec3 velocity{};
    Vec3 torque{};
  };

  void OnIncrementLevel() { ++level; }

  std::vector<LParams> levels;
  int level = 0;
};

}  // namespace taviq
