#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"

namespace taviq {

/// Knows the games service's id of each achievement, from the resource "JSONData/Achievements".
class AchievementTracker : public SingleTon<AchievementTracker> {
 public:
  bool AchivementsInitialized() const { return !achievemnts.empty(); }
  void TrackAchievement(const std::string& id, bool isIncremental);

  std::map<std::string, std::string> achievemnts;  ///< Ids by name.

 private:
  void OnCreate() override;
};

/// Knows the games service's id of each leaderboard, from the resource "JSONData/LeaderboardIds".
class LeaderboardTracker : public SingleTon<LeaderboardTracker> {
 public:
  void TrackLeaderBoard(const std::string& id, int score);

  std::map<std::string, std::string> leaderboards;  ///< Ids by name.

 private:
  void OnCreate() override;
};

}  // namespace taviq
