/*
 * Makes up the computer opponent from random draws. PickBotEleven first sorts the candidates into
 * pools by role and stars, then goes through kOrder, whose counts add up to eleven, and fills each
 * entry from its pool or, failing that, from everybody. The ids chosen so far are the shared state
 * that keeps a player from being picked twice.
 */
#include "multiplayer/rules/bot_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace taviq {
namespace {

constexpr int kTopStars = 2;

enum class Pool { TopBatsmen, OtherBatsmen, TopBowlers, OtherBowlers, AllRounders, Keepers, Count };

struct Pick {
  Pool pool;
  int count;
};

constexpr std::array kOrder = {Pick{Pool::TopBatsmen, 2}, Pick{Pool::Keepers, 1},      Pick{Pool::AllRounders, 2},
                               Pick{Pool::TopBowlers, 2}, Pick{Pool::OtherBowlers, 2}, Pick{Pool::OtherBatsmen, 2}};

/// Inclusive at both ends.
int Draw(int low, int high) { return random::Int(low, high + 1); }

// Returns false for a type that has no pool, and the player is then left out of the fallback list
// too.
bool PoolOf(const BotCandidate& player, Pool& pool) {
  switch (player.type) {
    case PlayerType::BatsMan:
      pool = player.stars == kTopStars ? Pool::TopBatsmen : Pool::OtherBatsmen;
      return true;
    case PlayerType::Bowler:
      pool = player.stars == kTopStars ? Pool::TopBowlers : Pool::OtherBowlers;
      return true;
    case PlayerType::AllRounder:
      pool = Pool::AllRounders;
      return true;
    case PlayerType::WicketKeeper:
      pool = Pool::Keepers;
      return true;
    default:
      return false;
  }
}

}  // namespace

BotStats GenerateRandomStats() {
  BotStats stats;
  stats.wins = Draw(150, 199);
  // The other figures hang on the wins so that they fit together: 150 wins give 1200 to 1209 fours
  // and 7650 to 7659 runs.
  stats.fours = 8 * stats.wins + Draw(0, 9);
  stats.wickets = 6 * stats.wins + Draw(15, 22);
  stats.sixes = 4 * stats.wins + Draw(20, 39);
  stats.runs = 51 * stats.wins + Draw(0, 9);
  return stats;
}

std::vector<int> PickBotEleven(const std::vector<BotCandidate>& candidates) {
  std::array<std::vector<int>, static_cast<size_t>(Pool::Count)> pools;
  std::vector<int> everyone;
  for (const BotCandidate& player : candidates) {
    Pool pool{};
    if (!PoolOf(player, pool)) continue;
    std::vector<int>& list = pools[static_cast<size_t>(pool)];
    if (std::ranges::find(list, player.id) != list.end()) continue;
    list.push_back(player.id);
    everyone.push_back(player.id);
  }

  std::vector<int> eleven;
  const auto isFree = [&](int id) { return std::ranges::find(eleven, id) == eleven.end(); };
  const auto takeFrom = [&](std::vector<int> free) {
    std::erase_if(free, [&](int id) { return !isFree(id); });
    if (!free.empty()) eleven.push_back(free[random::Int(0, static_cast<int>(free.size()))]);
  };
  for (const Pick& pick : kOrder) {
    std::vector<int> free = pools[static_cast<size_t>(pick.pool)];
    // An earlier entry that ran short may already have taken players of this pool through the
    // fallback.
    std::erase_if(free, [&](int id) { return !isFree(id); });
    const int n = static_cast<int>(free.size());
    int taken = 0;
    if (pick.count == 2 && n >= 2) {
      // The upper bound is exclusive, so the halves cannot overlap. With n = 5 the first pick has
      // index 0 or 1 and the second 2, 3 or 4.
      eleven.push_back(free[random::Int(0, n / 2)]);
      eleven.push_back(free[random::Int(n / 2, n)]);
      taken = 2;
    }
    for (; taken < pick.count; ++taken) {
      const size_t before = eleven.size();
      takeFrom(free);
      // An unchanged size means that the pool had nobody left, so the place goes to any free
      // candidate. If there is none either, it stays empty and the result is shorter.
      if (eleven.size() == before) takeFrom(everyone);
    }
  }
  return eleven;
}

}  // namespace taviq
