#pragma once

#include <optional>

#include "engine/core/math.h"
#include "framework/enums.h"
#include "players/player_action.h"

namespace taviq {

/// The values are those of the animator's "Height" for a take.
enum class TakeHeight { High = -1, Middle = 0, Low = 1 };

TakeHeight HeightOfTake(float metres);

/// Whether the ball crosses a fielder's run, which calls for a dive, instead of coming along it.
bool CrossesRun(Vec3 runDirection, Vec3 ballVelocity, GameType edition);

struct TakeSituation {
  TakeHeight height = TakeHeight::Low;
  bool isDiving = false;
  bool isOnlyBackingUp = false;
  bool areStumpsToHisLeft = false;
  bool isNearStumps = false;
  GameType edition = GameType::Taviq;
};

/// `roll` is 0 to 99.
CatchType ChooseTake(const TakeSituation& situation, int roll);

/// A take on his feet, for which a fielder first turns to the stumps.
bool IsStandingTake(CatchType type);

/// The ground that a take on the move covers.
struct TakeSlide {
  float speedFactor = 0;  ///< Of the fielder's running speed.
  float seconds = 0;
};

TakeSlide SlideOf(CatchType type);

/// The keeper's "Angle" for a ball that passes so many metres to his right: 0 in front of him, otherwise -1 or 1.
/// Empty when it is out of his reach.
std::optional<int> KeeperReach(float metresToHisRight);

}  // namespace taviq
