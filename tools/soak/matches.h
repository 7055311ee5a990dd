#pragma once

#include <optional>
#include <vector>

#include "drive/driver.h"

// Whole matches from the main menu and back to it. A stall or a logged error fails, with the reason in the driver.
namespace taviq {

/// The novice and the expert take turns. Gives the memory in use at the menu after each match, in megabytes.
std::optional<std::vector<double>> PlayQuickMatches(Driver& game, int count);
bool PlayExhibition(Driver& game, int overs);
bool PlayTestMatch(Driver& game, int oversPerDay);

}  // namespace taviq
