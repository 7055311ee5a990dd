#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/enums.h"

namespace taviq {

struct SideMember {
  int id = 0;
  PlayerType type = PlayerType::None;
  float bowlingRating = 0;
};

/// Player ids.
struct Lineup {
  std::optional<int> keeper;
  std::vector<int> fielders;
};

/// Shares the side out, in its order, over the keeper's place and `fielderCount` places in the field; the bowler takes
/// neither. The first wicket-keeper keeps. A side without one leaves the gloves with `lastKeeperId` if he is one of
/// them, and otherwise gives them to the man whose bowling it can best spare.
Lineup ChooseLineup(std::span<const SideMember> side, int bowlerId, int lastKeeperId, size_t fielderCount);

}  // namespace taviq
