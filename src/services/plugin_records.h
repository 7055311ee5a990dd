#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

// Records for tools that edit the services' settings. Play reads none of them.
namespace taviq {

struct NonIncremantalAchievement {
  std::string achievementID;
  double progress = 0;
};

struct IncremantalAchievement {
  std::string achievementID;
  int steps = 0;
};

struct LeaderBoard {
  std::string leaderboardID;
  int64_t score = 0;
};

/// The games service's ids, as the trackers' documents give them.
struct OmbrelGamesIds {
  static constexpr const char* kAchievementConqueror = "achievement_conqueror";
  static constexpr const char* kAchievementRockSolid = "achievement_rock_solid";
  static constexpr const char* kAchievementThreeIsATreat = "achievement_three_is_a_treat";
  static constexpr const char* kAchievementTwoIsBetterThanOne = "achievement_two_is_better_than_one";
  static constexpr const char* kAchievementImmortality = "achievement_immortality";
  static constexpr const char* kAchievementSixSixes = "achievement_six_sixes";
  static constexpr const char* kAchievementMaidenWicket = "achievement_maiden_wicket";
  static constexpr const char* kLeaderboardWins = "leaderboard_wins";
  static constexpr const char* kLeaderboardFours = "leaderboard_fours";
  static constexpr const char* kLeaderboardSixes = "leaderboard_sixes";
  static constexpr const char* kLeaderboardKeeperModeHighscores = "leaderboard_keepermode";
  static constexpr const char* kLeaderboardChampionModeHighscore = "leaderboard_timermodescore";
};

/// The files that each installed plugin brought.
struct PluginData {
  /// Replaces the paths of a plugin that is already known.
  void CreateNewPluginInfo(const std::string& name, std::vector<std::string> paths) { pData[name] = std::move(paths); }

  OrderedMap<std::string, std::vector<std::string>> pData;
};

}  // namespace taviq
