/*
 * Loads one of two reward lists by the number of career wins, overlays the saved statuses and
 * measures the rewards against the career totals. Progress goes through Reach and payment through
 * Claim; both change rewardsList in memory, and StoreStatuses writes the list back as one text.
 * ReportActionCompleted and CheckRewardCompletion do not write, so what they change is saved at
 * the next refresh or claim.
 */
#include "data/reward_system.h"

#include <algorithm>

#include "data/player_stats.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

constexpr const char* kStatusKey = "RewarrdsStatus";
/// Beyond this many wins the longer list applies.
constexpr int kBeginnerWins = 100;

}  // namespace

int CareerCount(RewardType type) {
  const PlayerStats& career = *PlayerStats::Instance();
  switch (type) {
    case RewardType::WicketsTaken:
      return career.totalNoOfWickets;
    case RewardType::RunsScored:
      return career.totalNoOfRuns;
    case RewardType::WinsCount:
      return career.totalNoOfWins;
    case RewardType::FoursCount:
      return career.totalNoOfFours;
    case RewardType::SixesCount:
      return career.totalNoOfSixes;
    default:
      return 0;
  }
}

void RewardSystem::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  // At exactly 100 wins the beginner list is still read; 101 is the first count that reads the
  // other.
  const bool isPro = PlayerStats::Instance()->totalNoOfWins > kBeginnerWins;
  const auto text = resources::Text(isPro ? "JSONData/RewardsPro" : "JSONData/RewardsBeginner");
  rewardsList = ReadRewards(Json::Parse(text.value_or("")));
  // An empty list leaves the flag false, and StoreStatuses then writes nothing, so the saved text
  // is not replaced by an empty one.
  isInitialized = !rewardsList.empty();
  // Must come before RefreshContents, which saves: the other way round, fresh statuses would
  // overwrite the saved ones.
  ApplyRewardStatuses(SaveManager::GetString(kStatusKey), rewardsList);
  RefreshContents();
}

void RewardSystem::ReportActionCompleted(RewardType type, int count) {
  const auto last = std::find_if(rewardsList.rbegin(), rewardsList.rend(),
                                 [type](const RewardItemTemplate& reward) { return reward.rewardType == type; });
  if (last != rewardsList.rend()) last->Reach(count);
}

void RewardSystem::CheckRewardCompletion(const std::vector<int>& positions, int count) {
  for (const int position : positions)
    if (HasIndex(rewardsList, position)) rewardsList[position].Reach(count);
}

void RewardSystem::RefreshContents() {
  for (const RewardItemTemplate& reward : rewardsList)
    ReportActionCompleted(reward.rewardType, CareerCount(reward.rewardType));
  StoreStatuses();
}

void RewardSystem::ClaimBtnCallback(int rewardID) {
  for (RewardItemTemplate& reward : rewardsList) {
    const std::optional<int> coins = reward.rewardID == rewardID ? reward.Claim() : std::nullopt;
    if (!coins) continue;
    StoreManager::Instance()->AddCoins(*coins);
    // Saved before the signal, so listeners run when both the coins and the new status are in
    // place.
    StoreStatuses();
    rewardClaimed.Emit();
  }
}

int RewardSystem::GetUnClaimCount() const {
  int count = 0;
  for (const RewardItemTemplate& reward : rewardsList) count += reward.UnclaimedCount();
  return count;
}

void RewardSystem::StoreStatuses() const {
  if (isInitialized) SaveManager::SetString(kStatusKey, RewardStatusText(rewardsList));
}

}  // namespace taviq
