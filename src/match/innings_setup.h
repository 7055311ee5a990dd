#pragma once

#include <vector>

namespace taviq {

class InGameManager;

/// Who begins an innings, and on how many runs. An id of -1 leaves that choice to a selection screen.
struct Openers {
  int strikerID = -1;
  int runnerID = -1;
  int strikerRuns = 0;
  int runnerRuns = 0;
  int bowlerID = -1;
};

/// Gives the sides their roles, puts a challenge's situation on the board, and answers who opens in this mode.
Openers PrepareInnings(bool isUserBatting);

/// Starts what goes with an innings once its players are on: the mode's challenge, the loft meters, the user's gear.
void BeginInnings(bool isUserBatting);

}  // namespace taviq
