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

/// The files that each installed plugin brought.
struct PluginData {
  /// Replaces the paths of a plugin that is already known.
  void CreateNewPluginInfo(const std::string& name, std::vector<std::string> paths) { pData[name] = std::move(paths); }

  OrderedMap<std::string, std::vector<std::string>> pData;
};

}  // namespace taviq
