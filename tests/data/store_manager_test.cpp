/*
 * Checks the bookkeeping of coins, purchases, loans and unlocked players without any page. Tests
 * that concern a launch first write the save as an earlier run would have left it, and then call
 * Store(), which fetches the manager and runs a frame. Afterwards they compare the manager's
 * answers with the saved keys.
 */
#include "data/store_manager.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "engine/engine.h"
#include "framework/game_manager.h"
#include "framework/startup/bundle_version_info.h"

namespace taviq {
namespace {

using testing::Contains;
using testing::Not;

class StoreManagerTest : public testing::Test {
 protected:
  // Runs a frame on every call, so work that waits for one is done before the caller looks. Saved
  // values meant for the launch must be written before the first call.
  StoreManager& Store() {
    StoreManager& store = *StoreManager::Instance();
    engine.Step();
    return store;
  }
  Engine engine;
};

TEST_F(StoreManagerTest, AFreshInstallationHasItsStartingKit) {
  EXPECT_EQ(Store().GetCoins(), 500);
  EXPECT_EQ(Store().GetRevivesCount(), 3);
  EXPECT_EQ(Store().GetPowerShotsCount(), 5);
  EXPECT_EQ(SaveManager::GetString("PurchasedIDs"), "23_0");
  EXPECT_EQ(SaveManager::GetInt("EquippedBatID", -1), 0);
  EXPECT_EQ(SaveManager::GetInt("EquippedBallID", -1), 23);
}

// A balance that equals the price is enough. AddCoins itself does not refuse: 500 less 550 is
// announced and saved as -50, so callers ask HasEnoughCoins first.
TEST_F(StoreManagerTest, SpendingIsAnnouncedAndHasNoFloor) {
  int announced = 0;
  Store().coinsChanged.Connect([&](int total) { announced = total; });
  EXPECT_TRUE(Store().HasEnoughCoins(500));
  Store().AddCoins(-550, true);
  EXPECT_EQ(announced, -50);
  EXPECT_EQ(SaveManager::GetInt("TotalCoins"), -50);
}

TEST_F(StoreManagerTest, AwardedCoinsAreKeptUntilTheyAreClaimed) {
  Store().AddUnclaimedCoins(200);
  Store().AddUnclaimedCoins(200);  // doubled by a video
  EXPECT_EQ(Store().GetCoins(), 500);
  EXPECT_EQ(SaveManager::GetInt("UnclaimedCoins"), 400);
  // Claiming moves the 400 into the balance, 500 to 900, and removes the key, so the next launch
  // has nothing left to pay.
  Store().ClaimCoins(400);
  EXPECT_EQ(Store().GetCoins(), 900);
  EXPECT_FALSE(SaveManager::HasKey("UnclaimedCoins"));
}

/// What a crashed run left unclaimed, as the next launch finds it.
class LeftUnclaimed : public StoreManagerTest, public testing::WithParamInterface<std::pair<int, int>> {};

// 1,000,000 is the largest amount paid; one coin more, or a negative amount, pays nothing. The key
// goes in either case, or the same amount would be judged again at each launch.
TEST_P(LeftUnclaimed, IsPaidOnceAtLaunchIfItCanBeAReward) {
  const auto [unclaimed, paid] = GetParam();
  SaveManager::SetInt("TotalCoins", 1000);
  SaveManager::SetInt("UnclaimedCoins", unclaimed);
  EXPECT_EQ(Store().GetCoins(), 1000 + paid);
  EXPECT_EQ(Store().GetUnclaimedCoins(), 0);
  EXPECT_FALSE(SaveManager::HasKey("UnclaimedCoins"));
}

INSTANTIATE_TEST_SUITE_P(Store, LeftUnclaimed,
                         testing::Values(std::pair{400, 400}, std::pair{1'000'000, 1'000'000}, std::pair{-200, 0},
                                         std::pair{1'000'001, 0}));

TEST_F(StoreManagerTest, AnOfferCoversEveryItemOfItsTypeButDoesNotCheapenAPack) {
  for (const std::string offer : {"ALLBATS", "ALLBALLS"}) {
    Store();
    BundleVersionInfo::Instance()->offerPeriodItems = {offer};
    for (const int bat : {3, 7, 22}) EXPECT_EQ(Store().IsAlreadyPurchased(bat), offer == "ALLBATS") << bat;
    for (const int ball : {24, 31}) EXPECT_EQ(Store().IsAlreadyPurchased(ball), offer == "ALLBALLS") << ball;
    EXPECT_FALSE(Store().IsAlreadyPurchased(32));
    // With the second argument the offer is left out of account, so a bat that is merely on offer
    // still counts as not bought.
    EXPECT_FALSE(Store().IsAlreadyPurchased(3, true));
  }
}

TEST_F(StoreManagerTest, OnlyWhatIsOwnedStaysEquipped) {
  // The entry that is no number is skipped without losing the ones after it: bat 5 stays equipped.
  // Ball 27 is not in the list and gives way to ball 23.
  SaveManager::SetString("PurchasedIDs", "23_junk_0_5");
  SaveManager::SetInt("EquippedBatID", 5);
  SaveManager::SetInt("EquippedBallID", 27);
  EXPECT_EQ(Store().equippedBallId, 23);

  // Bat 8 is only lent, so the reset takes it away and returns to bat 5, which is owned.
  Store().UnlockItemForOnce(8);
  Store().equippedBatId = 8;
  Store().ResetAllItemsUnlockedPerMatch();
  EXPECT_EQ(Store().equippedBatId, 5);
  EXPECT_FALSE(Store().IsItemUnlockedForcely(8));
}

TEST_F(StoreManagerTest, UnlockingAllPlayersOnlyEverAdds) {
  SaveManager::SetString("N@ianAs@jbenO!$z", "7_520");
  GameManager::Instance()->gameMode = GameMode::TestMatch;  // in which India's squad lacks number 7
  // An empty place in the custom team must not enter the list as if it were a player.
  DataManager::Instance()->customMembers[4] = DataManager::kNoPlayer;
  Store().UnlockAllPlayers();
  // The ids already saved stay in front, in their order, and new ones follow.
  EXPECT_THAT(SaveManager::GetString("N@ianAs@jbenO!$z"), testing::StartsWith("7_520_"));
  EXPECT_THAT(StoreManager::UnlockedPlayers(), Contains(151));
  EXPECT_THAT(StoreManager::UnlockedPlayers(), Not(Contains(DataManager::kNoPlayer)));
}

TEST_F(StoreManagerTest, AGradeIsJudgedByWhatThePlayerIsPickedFor) {
  Store().UnLockPlayerByRating(StarType::ThreeStar);
  // A batsman rated 85, an all-rounder rated 94 and 82, a bowler rated 86; but not an all-rounder rated 74 and 83.
  EXPECT_THAT(StoreManager::UnlockedPlayers(), testing::IsSupersetOf({1, 3, 10}));
  EXPECT_THAT(StoreManager::UnlockedPlayers(), Not(Contains(8)));
}

}  // namespace
}  // namespace taviq
