#pragma once

#include <string>
#include <vector>

#include "modes/tournament/tournament_progress.h"

// Who stands where in a knock-out bracket. A place that is still open holds `Nation::None`.
namespace taviq {

struct BracketTie {
  bool operator==(const BracketTie&) const = default;

  std::string group;  ///< The name of its object on the screen.
  Fixture sides;
};

/// "Left" is the first qualifier, "Down" the eliminator, "mid" the second qualifier, and "Finals" the final.
std::vector<BracketTie> PlayOffBracket(const TournamentProgress& cup);
/// "Quarters1" to "Quarters4", "Semis1", "Semis2" and "Finals1", as far as they have been reached.
std::vector<BracketTie> WorldT20Bracket(const TournamentProgress& cup);

struct BracketSlot {
  bool operator==(const BracketSlot&) const = default;

  int index;  ///< 0 to 7 are the quarter-finalists, 8 to 11 the semi-finalists, 12 and 13 the finalists.
  Nation team;
  bool wentThrough = false;
};

/// The places that have been filled.
std::vector<BracketSlot> BracketSlots(const TournamentProgress& cup);

/// An empty one beyond the stage's last.
Fixture FixtureAt(const TournamentProgress& cup, int index);

}  // namespace taviq
