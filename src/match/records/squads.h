#pragma once

#include <vector>

#include "framework/enums.h"

namespace taviq {

/// The elevens of the current match, as its mode lines them up. Nobody plays for both: the opponent's eleven leaves
/// out the men of `userEleven`.
std::vector<int> UserEleven(Nation nation);
std::vector<int> OpponentEleven(Nation nation, const std::vector<int>& userEleven);

/// Brings a challenge's players into `squad`, from the top. For a batting challenge they also take that order.
void ApplyChallengeOrder(std::vector<int>& squad, const std::vector<int>& order, bool isBattingChallenge);

}  // namespace taviq
