#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// Between balls, one fact about the innings: a run rate, the projected score or the runs still needed.
class MatchStatsDialouge : public Component {
 public:
  /// Null outside a stadium.
  static MatchStatsDialouge* Instance();

  /// False takes away the fact that shows.
  void ShowRandomMatchInfo(bool val);

 private:
  void OnDisable() override { Close(); }
  Routine DisplayInfo(std::string text);
  void Close();

  RoutineId display{};
};

}  // namespace taviq
