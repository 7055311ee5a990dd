#pragma once

#include "delivery/shot_types.h"
#include "engine/core/math.h"
#include "framework/enums.h"

// The outside edge: a ball that beats the middle of the bat but not the bat.

namespace taviq {

/// A computer batsman's stroke at a delivery, as its contact is judged.
struct EdgeSituation {
  BallLength length = BallLength::NONE;
  BallDirection ownLine = BallDirection::NONE;  ///< Where it passes him, in his own terms.
  ShotTiming timing = ShotTiming::NONE;         ///< As his stroke was timed, before the edge.
  bool isBlock = false;
  bool isLofted = false;
  bool isLongForm = false;  ///< A test match, whose batsmen play straight in the corridor.
};

/// The chance, 0 to 1, that the ball takes the outside edge of the bat. Only a ball in the corridor can: on a length on
/// or outside off stump, or short and wide of off to a cut. Many of the strokes that such a ball would beat altogether
/// find the edge instead: outside off most of all in the shorter game, at the stumps in a test, where batsmen play
/// straight; a stroke played late finds it now and then, and a well-timed one seldom. A block, played with soft hands
/// under the eyes, finds it less; a slog across the line more.
float EdgeChance(const EdgeSituation& situation);

/// Velocity in m/s, in the world, of a ball that comes off the outside edge from `delivery`, its velocity as it reaches
/// the bat (along +z). `thickness` and `lift`, each 0 to 1: a thin edge flies on fine and keeps most of its pace, to
/// the keeper; a thick one goes squarer and slower, to the slips, gully or third man. The lift runs from an edge that
/// leaves the bat flat, and falls short of them, to one that flies up. The off side is -x for a right-hander and +x for
/// a left-hander.
Vec3 EdgeVelocity(Vec3 delivery, bool isLeftHanded, float thickness, float lift);

}  // namespace taviq
