#pragma once

#include "hud/modes/timed_mode_hud.h"

namespace taviq {

/// The timer mode: boundaries earn coins, the coins join the score when the time is up, and the best score is kept.
class TimerModeHUD : public TimedModeHUD {
 private:
  void OnFrame() override;
  std::string ClockText(int wholeSeconds) const override;
  void OnCoinsEarned(int coins) override;
  void OnTimeUp() override;
  void ShowTally() override;
};

}  // namespace taviq
