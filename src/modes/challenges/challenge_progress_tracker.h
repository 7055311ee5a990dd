#pragma once

#include "engine/core/ref.h"
#include "modes/challenges/challenge_conditions.h"

namespace taviq {

struct BallCompleted;

/// Counts what the balls of a challenge bring. Runs, balls and wickets include the situation it started from.
class ChallengeProgressTracker : public Tracked {
 public:
  /// Back to the situation. The stars and the featured player stay.
  void Reset(const MatchData& situation);
  void StartListnening();
  void StopListnening();
  void OnBallCompleted(const BallCompleted& event);
  int GetBoundaries() const { return noOfFours + noOfSixes; }

  int ballsBowled = 0;  ///< legal ones
  int dotBalls = 0;
  int runsScored = 0;
  int noOfFours = 0;
  int noOfSixes = 0;
  int noOfWickets = 0;
  int noOfKeeperCatches = 0;
  int specificPlayerScored = 0;
  int specificPlayerWickets = 0;
  bool isSpecialPlayerOut = false;  ///< the last wicket was the featured player's own
  bool isTriggeredEvent = false;    ///< a ball has been counted and not yet judged
  int stars = 0;                    ///< of the last win of a classic challenge
  int specificPlayer = 0;           ///< the featured player's id
};

}  // namespace taviq
