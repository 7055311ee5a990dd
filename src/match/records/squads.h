#pragma once

#include <vector>

#include "framework/enums.h"

namespace taviq {

/// The elevens of the current match, as its mode lines them up.
std::vector<int> UserEleven(Nation nation);
std::vector<int> OpponentEleven(Nation nation);

/// Brings a challenge's players into `squad`, from the top. For a batting challenge they also take that order.
void ApplyChallengeOrder(std::vector<int>& squad, const std::vector<int>& order, bool isBattingChallenge);

}  // namespace taviq
