#pragma once

#include "framework/enums.h"

namespace taviq {

/// Reports to the games service by name. It needs no set-up, and ignores an innings that is being played out
/// automatically.
class PluginController {
 public:
  static void CallAchivementID(AchievementNames achievement, bool incremental = false);
  static void CallLeaderBoardID(LeaderboardNames leaderboard, int score);
};

}  // namespace taviq
