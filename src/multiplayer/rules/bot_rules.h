#pragma once

#include <vector>

#include "framework/enums.h"

// How the computer opponent makes itself up: career figures and an eleven.
namespace taviq {

struct BotStats {
  int wins = 0, fours = 0, wickets = 0, sixes = 0, runs = 0;
};

/// Wins 150..199, and each other figure a multiple of the wins plus a little: fours 8w + 0..9, wickets 6w + 15..22,
/// sixes 4w + 20..39, runs 51w + 0..9.
BotStats GenerateRandomStats();

/// A player the bot may pick, with his star class (0, 1 or 2) by the rating of his role.
struct BotCandidate {
  int id = 0;
  PlayerType type = PlayerType::None;
  int stars = 0;
};

/// Eleven different players from the candidates, in this order: two top batsmen, a keeper, two all-rounders, two top
/// bowlers, two other bowlers and two other batsmen. Two from a list are one from each half of it; a list that runs
/// short is made up from the players left in the others. Fewer than eleven only when there are not eleven candidates.
std::vector<int> PickBotEleven(const std::vector<BotCandidate>& candidates);

}  // namespace taviq
