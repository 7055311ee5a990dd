/*
 * Narrows the list to the sides that may play, then picks one at random.
 */
#include "framework/teams/draw_opponent.h"

#include <algorithm>

#include "engine/core/random.h"

namespace taviq {

Nation DrawOpponent(std::vector<Nation> teams, Nation excluded) {
  std::erase(teams, excluded);
  std::ranges::replace(teams, Nation::Custom, Nation::Australia);
  // The replacement can bring the excluded side back: without Australia, {Custom, India} has just
  // become {Australia, India}.
  std::erase(teams, excluded);
  if (!teams.empty()) return random::Pick(teams);
  return excluded == Nation::Australia ? Nation::India : Nation::Australia;
}

}  // namespace taviq
