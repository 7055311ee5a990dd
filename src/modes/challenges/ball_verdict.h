#pragma once

#include "framework/enums.h"

namespace taviq {

class Challenge;

enum class BallVerdict {
  CarryOn,
  Finish,  ///< the attempt is over, and its conditions decide how
  Fail,
  Win,
  OfferRevive,  ///< the dominator mode's second chance
};

/// What the ball that a challenge has just counted means for the attempt. Some types are never decided by a ball, only
/// by the end of the innings.
BallVerdict JudgeBall(const Challenge& challenge, GameMode mode);

}  // namespace taviq
