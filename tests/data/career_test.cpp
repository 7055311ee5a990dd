/*
 * Seeds saved career strings and checks what the stats, profile and reward singletons make of
 * them. Each fixture test writes its save text before it first asks for the singleton under test,
 * then changes counts or claims rewards and reads back the coins or the stored text. The last test
 * needs no engine: it feeds JSON and status strings straight to the reward functions.
 */
#include <gmock/gmock.h>

#include "data/player_profile_system.h"
#include "data/player_stats.h"
#include "data/reward_system.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/engine.h"

namespace taviq {
namespace {

using testing::StartsWith;

class CareerTest : public testing::Test {
  Engine engine;
};

TEST_F(CareerTest, TheFirstCountOfARunAddsToTheStoredCareer) {
  // The last underscore parts name from value in Challenge_3_Batting, since the name has one of
  // its own. The pieces junk and Nobody_4 are gone after saving, and the unreadable x counts as 0.
  SaveManager::SetString("DefaultUser", "TotalRunScored_900@junk@Nobody_4@Challenge_3_Batting@TotalNoOfFours_x");
  PlayerStats::Instance()->totalNoOfRuns += 6;
  PlayerStats::Instance()->totalNoOfSixes++;
  PlayerStats::Instance()->SaveUserDetails();
  EXPECT_THAT(
      SaveManager::GetString("DefaultUser"),
      StartsWith("TotalRunScored_906@Challenge_3_Batting@TotalNoOfFours_0@TotalNoOfSixes_1@TotalNoOfWickets_0"));
  EXPECT_EQ(PlayerProfileSystem::Instance()->GetString(Stats::Challenge_3), "Batting");
}

TEST_F(CareerTest, EachReachedTargetIsPaidOnceAndInOrder) {
  SaveManager::SetString("DefaultUser", "TotalRunScored_120");
  RewardSystem& rewards = *RewardSystem::Instance();
  // This reference is read again after the claims, so claiming must not rebuild or reallocate the
  // list.
  const RewardItemTemplate& runs = rewards.rewardsList.front();
  EXPECT_EQ(rewards.GetUnClaimCount(), 2);

  rewards.ClaimBtnCallback(runs.rewardID);
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), 500 + runs.subTasks[0].rewardOnComplete);
  EXPECT_EQ(rewards.GetUnClaimCount(), 1);

  // The first press pays the second target; the other two find nothing reached and must leave the
  // coins alone.
  for (int press = 0; press < 3; ++press) rewards.ClaimBtnCallback(runs.rewardID);
  EXPECT_EQ(StoreManager::Instance()->GetCoins(),
            500 + runs.subTasks[0].rewardOnComplete + runs.subTasks[1].rewardOnComplete);
  EXPECT_EQ(rewards.GetUnClaimCount(), 0);
  EXPECT_THAT(SaveManager::GetString("RewarrdsStatus"), StartsWith("1_2_2_0_"));
}

TEST_F(CareerTest, AProKeepsHisStatusesAndGetsFurtherTargets) {
  SaveManager::SetString("DefaultUser", "TotalNoOfWins_101");
  SaveManager::SetString("RewarrdsStatus", "1_2_2_2_2_2_2");
  const RewardItemTemplate& runs = RewardSystem::Instance()->rewardsList.front();
  // Six statuses of 2 fill indexes 0 to 5, so the current target is index 6, for which nothing was
  // stored.
  EXPECT_EQ(runs.currentSubTaskIndex, 6);
  EXPECT_EQ(runs.subTasks[6].statusCompletion, RewardCompletionStatus::NotCompleted);
}

TEST(RewardTest, IncompleteTargetsAndStatusesAreMadeGood) {
  std::vector<RewardItemTemplate> rewards = ReadRewards(Json::Parse(R"([
    {"ID": 4, "RewardType": "Centuries", "Total_Targets": 0},
    {"ID": 7, "RewardType": "HalfCenturies", "Total_Targets": 3,
     "Target_1": 1, "Target_1_Desc": "a", "Target_1_Reward": 5, "Target_1_XP": 0, "Target_2": 2,
     "Target_3": 3, "Target_3_Desc": "c", "Target_3_Reward": 5, "Target_3_XP": 0}])"));
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].rewardType, RewardType::HalfCenturies);

  // Statuses go by position, not ID: 9_2 still marks the first target of reward 7. Surplus
  // statuses are dropped, and with both targets at 2 the index stays on the last, 1.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"", "7_0_0", 0}, {"9_2", "7_2_0", 1}, {"7_2_2_2,8_1", "7_2_2", 1}, {"7_x_1", "7_0_1", 0}};
  for (const auto& [stored, read, current] : cases) {
    ApplyRewardStatuses(stored, rewards);
    EXPECT_EQ(RewardStatusText(rewards), read);
    EXPECT_EQ(rewards[0].currentSubTaskIndex, current) << stored;
  }
}

}  // namespace
}  // namespace taviq
