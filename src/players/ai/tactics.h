#pragma once

#include "delivery/rules/bowling_rules.h"
#include "framework/enums.h"
#include "players/fielding/preset_type.h"

// What the computer chooses from. A `roll` is a whole number drawn from 0 to 99.

namespace taviq {

/// Where a ball of that line may pitch, in metres along x from the middle stump.
ValueRange LineRange(BallDirection line, BowlingStyle bowler, PlayerSide bowlerSide, BattingStyle striker);

/// Where a ball of that length may pitch, as world z. `limits` runs from the shortest length to the fullest.
ValueRange LengthRange(BallLength length, ValueRange limits);

/// A spinner never pitches short of his own accord.
BallLength LengthFor(BowlingStyle bowler, BallLength asked, int roll);

/// The chance that a computer bowler of that rating (0 to 100) oversteps on a ball, the same in every format: a
/// bowler of the usual rating bowls about one no-ball in thirty overs.
float OverstepChance(float rating);

/// The field that answers the striker's last shot.
PresetType FieldAgainst(SwipeDirection lastSwipe, int roll);

}  // namespace taviq
