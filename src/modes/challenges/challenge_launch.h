#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ranges.h"
#include "framework/enums.h"

// What the modes share in starting a challenge's match.
namespace taviq {

class Challenge;

/// The item at `index`, or the last one once the whole list has been won. Null for an empty list.
template <class Item>
Item* NextToPlay(std::vector<Item>& ladder, int index) {
  return ladder.empty() ? nullptr : &ladder[std::clamp(index, 0, Count(ladder) - 1)];
}

/// Sets the game mode and the two sides, and clears whatever an abandoned attempt left in the challenge.
void SetUpChallengeMatch(GameMode mode, Challenge& challenge);

/// Loads the ground on which the challenge is played; the one in use if `previous`, which was just played there, is of
/// the same type.
void LoadChallengeScene(const Challenge& challenge, const Challenge* previous = nullptr);

}  // namespace taviq
