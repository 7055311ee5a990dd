#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Shows the player's coins in the first label below it, and counts towards a new total a step each frame.
class CoinsDisplay : public Component {
 private:
  void OnEnable() override;
  void OnFrame() override;

  void Show(int coins);

  int shown = 0;
  int target = 0;
  float step = 1;  ///< Coins a frame.
};

}  // namespace taviq
