#pragma once

#include "delivery/ball_data.h"

// The deliveries with which an innings is played out when the user skips it.

namespace taviq {

class TeamSession;

/// Spreads the remaining wickets over the remaining balls, at least an over apart.
int BallsPerMadeUpWicket(int ballsLeft, int wicketsFallen);

/// `stars` is 0 to 2.
float BoundaryChance(int stars, GameDiffulty difficulty);

/// A legal ball to the striker, with random runs and, if `isWicket`, a random way out.
BallData MadeUpBall(const TeamSession& batting, const TeamSession& bowling, bool isWicket);

}  // namespace taviq
