#pragma once

#include "hud/modes/timed_mode_hud.h"

namespace taviq {

/// The dominator mode: so many fours and sixes, before the time or the allowance of dot balls runs out.
class DominatorModeHUD : public TimedModeHUD {
 public:
  /// A negative target hides its counter.
  void DisplayFoursAndSixes(int sixes, int maxSixes, int fours, int maxFours);

 private:
  void OnCreate() override;
  std::string ClockText(int wholeSeconds) const override;
  void OnRunsShown(int runs) override;
  void ShowCounter(const std::string& group, int count, int target);
};

}  // namespace taviq
