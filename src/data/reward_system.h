#pragma once

#include <vector>

#include "data/reward.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"

namespace taviq {

/// Runs the milestone rewards: follows the career totals, stores what has been reached, and pays on a claim.
class RewardSystem : public SingleTon<RewardSystem> {
 public:
  /// Completes the targets up to `count` of the last reward of that type. The next refresh stores them.
  void ReportActionCompleted(RewardType type, int count = 1);
  /// The same for the rewards at these positions of the list.
  void CheckRewardCompletion(const std::vector<int>& positions, int count);
  /// Brings every reward up to date with the career totals and stores the statuses.
  void RefreshContents();
  /// Pays the reward's current target if it is completed and unclaimed.
  void ClaimBtnCallback(int rewardID);
  /// Targets reached and not yet claimed: the number on the menu's badge.
  int GetUnClaimCount() const;

  /// Raised after a claim has been paid, for the rewards screen to rebuild its list.
  Signal<> rewardClaimed;

  std::vector<RewardItemTemplate> rewardsList;
  bool isInitialized = false;

 private:
  void OnCreate() override;

  void StoreStatuses() const;
};

/// The career total that rewards of this type are measured by; 0 where none is kept.
int CareerCount(RewardType type);

}  // namespace taviq
