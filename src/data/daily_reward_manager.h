#pragma once

#include <vector>

#include "engine/core/json.h"
#include "framework/core/singleton.h"

namespace taviq {

/// Holds the daily-reward document for whichever screen presents it.
class DailyRewardManager : public SingleTon<DailyRewardManager> {
 public:
  enum class DailyRewardType { Null, Coins, OverPack, Stadium, Player };

  Json dailyRewardInfo;  ///< absent until one is loaded
  std::vector<DailyRewardType> megaRewards = {DailyRewardType::OverPack, DailyRewardType::Stadium,
                                              DailyRewardType::Player};
  bool isInitialized = false;
  bool isRewardsScreenDisplayed = false;
};

}  // namespace taviq
