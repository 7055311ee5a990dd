#pragma once

#include <string>
#include <vector>

#include "contests/zorl_contest_manager.h"
#include "engine/core/json.h"

// The weekly contest's task and reward files.
namespace taviq {

/// The tasks of the task file, in file order. A record that does not read (an unknown team, a batting order that is
/// no list of numbers, a repeated id) is logged and left out.
std::vector<ZorlContestManager::ContestTaskData> ReadContestTasks(const Json& document);

struct ContestRewards {
  int dailyRewardPoints = 1000;
  int dailyRewardValue = 1000;  ///< Coins.
  std::vector<std::string> weeklyRewardRanks;
  std::vector<std::string> weeklyRewardImageUrlList;
  std::vector<std::string> previousWeekRewardImageUrlList;
};

/// By position: the daily reward, three tiers of this week with their pictures, and then last week's pictures.
ContestRewards ReadContestRewards(const Json& document);

/// Reads the two files from the data folder, where the data-file downloads keep them.
class ZorlContestTaskLoader : public SingleTon<ZorlContestTaskLoader> {
 public:
  static constexpr const char* kTasksFile = "GameData/Contest";
  static constexpr const char* kRewardsFile = "GameData/ContestReward";

  /// The tasks, with their ids appended to `ids`; none, with a line in the log, without a file.
  std::vector<ZorlContestManager::ContestTaskData> UpdateContestTasksFromJSON(std::vector<int>& ids);
  /// Into the manager's fields; a missing file leaves them as they are.
  void LoadContestRewards();

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};

}  // namespace taviq
