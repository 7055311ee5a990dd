#pragma once

#include <optional>

#include "engine/core/math.h"
#include "framework/enums.h"

namespace taviq {

/// A delivery that has struck the batsman. Positions are in world space.
struct LbwAppeal {
  std::optional<float> pitchX;  ///< Empty when he was hit on the full.
  Vec3 ballAtStumps{};
  float stumpsX = 0;
  bool isLeftHanded = false;
};

bool IsLegBefore(const LbwAppeal& appeal);

/// Whether a ball that passes the stumps' line at `ballAtStumps` hits the wicket at `stumpsX`.
bool HitsTheStumps(Vec3 ballAtStumps, float stumpsX);

/// Whether a broken wicket was close enough for the third umpire. Times are on the game clock, in seconds.
bool IsCloseCall(std::optional<float> metresFromCrease, float timeBroken, float timeMadeGround);

/// What happened on a ball, as seen on the field.
struct BallFacts {
  BallType ballType = BallType::Valid;
  WicketType wicket = WicketType::None;
  ByesType byes = ByesType::None;
  int runs = 0;  ///< Run, or awarded for a boundary.
  bool metBat = false;
};

/// The same ball as the scorer writes it down.
struct BallScore {
  WicketType wicket = WicketType::None;
  ByesType byes = ByesType::None;
  int batsmanRuns = 0;
  int extras = 0;

  bool operator==(const BallScore&) const = default;
};

BallScore ScoreBall(const BallFacts& facts);

}  // namespace taviq
