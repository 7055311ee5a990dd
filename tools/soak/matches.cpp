/*
 * Plays matches from start to finish and returns to the menu, reporting memory as it goes. Each
 * public function starts one kind of match through errands and hands it to PlayOut, which plays
 * it, claims, leaves and checks the log; the first step that fails ends the run.
 */
#include "soak/matches.h"

#include <fmt/core.h>

#include "drive/autoplay.h"
#include "drive/bench.h"
#include "engine/core/time.h"
#include "soak/errands.h"

namespace taviq {
namespace {

bool PlayOut(Driver& game, Skill skill) {
  Autoplay player(game, skill, time::Frame());
  if (!player.Play()) return false;
  const std::string result = Autoplay::Result();
  if (!errands::ClaimAndLeave(game) || !errands::HasCleanLog(game)) return false;
  fmt::print("{} {} after {} deliveries; {:.1f} MB\n", EnumName(skill), result, player.deliveries.size(),
             ResidentMegabytes());
  return true;
}

}  // namespace

std::optional<std::vector<double>> PlayQuickMatches(Driver& game, int count) {
  std::vector<double> megabytes;
  for (int match = 0; match < count; ++match) {
    // Even numbers go to the expert, so a count of 3 plays expert, novice, expert.
    if (!errands::StartQuickMatch(game) || !PlayOut(game, match % 2 == 0 ? Skill::expert : Skill::novice))
      return std::nullopt;
    megabytes.push_back(ResidentMegabytes());
  }
  return megabytes;
}

bool PlayExhibition(Driver& game, int overs) {
  return errands::StartExhibition(game, overs) && PlayOut(game, Skill::expert);
}

bool PlayTestMatch(Driver& game, int oversPerDay) {
  return errands::StartTestMatch(game, oversPerDay) && PlayOut(game, Skill::novice);
}

}  // namespace taviq
