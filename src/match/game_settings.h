#pragma once

#include "framework/enums.h"

namespace taviq {

/// Match options that last until the game is closed.
class GameSettings {
 public:
  BattingHUDArrangement BattingHUD() const { return battingHUD; }
  /// Queues a `BattingHUDChangedEvent` when the arrangement changes.
  void SetBattingHUD(BattingHUDArrangement arrangement);

 private:
  BattingHUDArrangement battingHUD = BattingHUDArrangement::TwoHanded;
};

}  // namespace taviq
