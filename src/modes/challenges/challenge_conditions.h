#pragma once

#include <algorithm>
#include <string>

namespace taviq {

/// What one star level of a challenge asks for. A number that is negative is no condition; 0 is one.
struct ChallengeConditions {
  int GetTotalBoundariesRequired() const { return std::max(boundaries, 0) + std::max(fours, 0) + std::max(sixes, 0); }

  int targetScore = -1;  ///< runs to reach or, when bowling, to stay within
  int oversLimit = -1;   ///< for one star the length of the match, for more the overs that may be used
  int dotBalls = -1;     ///< at most; all the counts below are at least
  int fours = -1;
  int sixes = -1;
  int boundaries = -1;
  int wickets = -1;
  int coinReward = -1;  ///< coins for one star
  std::string description;
  int keeperCatches = -1;
  int playerScore = -1;  ///< the featured player's runs
};

/// The state of the innings from which a challenge starts. An item that its record leaves out stays -1.
struct MatchData {
  int teamScore = -1;
  int wicketsFallen = -1;
  int taviqScore = -1;  ///< the featured batsman's runs
  int runnerScore = -1;
  int oversBowled = -1;
  int mileStone = -1;  ///< runs that the featured batsman still needs for his milestone
};

}  // namespace taviq
