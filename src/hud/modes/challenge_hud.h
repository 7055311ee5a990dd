#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// The drop-down that states a challenge's goal and what each star asks for.
class ChallengeInfoHUD : public Component {
 public:
  /// Opens or closes it. The game is paused while the player has it open.
  void Toggle();
  /// Drops down for a moment and ticks that star, from 1 to 3.
  void EnableTick(int starLevel);
  /// While the goals are down, or still folding away.
  bool IsOut() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine DropDownBriefly();

  bool isHeldOpen = false;
};

/// A count against its target; a negative target is none.
struct Progress {
  int count = 0;
  int target = -1;
};

/// The counters of a challenge. Without any target the strip hides itself.
class DisplayBoundaries : public Component {
 public:
  void DisplayFoursAndSixes(Progress sixes, Progress fours, Progress partnership, Progress wickets,
                            Progress boundaries);

 private:
  void ShowCounter(const std::string& group, const std::string& label, Progress progress);
};

}  // namespace taviq
