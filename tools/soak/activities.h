#pragma once

#include <memory>

#include "engine/core/enum.h"

namespace taviq {

class Driver;

TAVIQ_ENUM(ActivityKind, Purchases, Claims, Tournament, TestMatch);

/// How far an activity has got, as the running game has it.
struct Standing {
  int step = 0;   ///< Grows with each thing worth keeping.
  int score = 0;  ///< Always the same for the same step.
  bool isOver = false;
};

/// Something that a player does over several launches, and would hate to lose.
class Activity {
 public:
  static std::unique_ptr<Activity> Of(ActivityKind kind);
  virtual ~Activity() = default;

  /// Stores what a new installation needs for it, before the first frame.
  virtual void Prepare() {}
  /// From the main menu to where the player left off.
  virtual bool Resume(Driver& game) = 0;
  /// A little more of it.
  virtual bool GoOn(Driver& game) = 0;

  virtual Standing Observe() = 0;
  /// Whether the coins match what was bought and earned.
  virtual bool DoBooksBalance() const { return true; }
  /// Steps that a kill may cost.
  virtual int StepsInPlay() const { return 0; }
};

}  // namespace taviq
