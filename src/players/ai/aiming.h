#pragma once

#include "delivery/rules/batting_grid.h"
#include "delivery/rules/bowling_rules.h"
#include "engine/core/math.h"
#include "framework/enums.h"

// How the computer bowler aims: he chooses where the ball is to pass the striker, and pitches it where it will.

namespace taviq {

/// Where the ball is meant to pass the striker, in his own terms: `WIDE` is wide of his off stump.
struct DeliveryAim {
  BallLength length = BallLength::GOOD_LENGTH;
  BallDirection line = BallDirection::STRAIGHT;
};

/// What a bowler of that class aims at, in the long form of the game or a shorter one. The rolls are 0 to 99: he
/// mostly works a good length on the stumps and outside off, and mixes in full balls, bouncers, balls on the pads and
/// now and then a wide one. A spinner does not pitch short. At the death of a short match he goes for the yorker.
DeliveryAim DrawAim(BowlerClass bowler, bool isLongForm, bool isAtTheDeath, int lengthRoll, int lineRoll);

/// The ground and the delivery as the bowler reads them before he runs in. World metres.
struct AimingView {
  GridCells cells;        ///< The batting grid where it stands now.
  float gridToGuard = 0;  ///< From the striker to the grid, along x, as the grid follows him.
  float stumpsX = 0;
  bool isLeftHanded = false;
  ValueRange markerX, markerZ;  ///< Where the marker may be.
  Vec3 release{0};
  float pace = 0;
  float swing = 0;
  float friction = 0;
};

/// The pitching point that sends the ball through the aimed cell. `across` and `along`, 0 to 1, say where within the
/// cell; the marker keeps inside its limits, so that a spinner's turn may still take the ball elsewhere.
Vec3 MarkerFor(const DeliveryAim& aim, const AimingView& view, float across, float along);

/// Where the ball planned from that marker passes the striker, in his own terms, once he has taken his guard for it.
DeliveryAim CellReached(Vec3 marker, const AimingView& view);

}  // namespace taviq
