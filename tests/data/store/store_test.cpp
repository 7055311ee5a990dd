/*
 * Drives the store and the Super Sixes bat shop through their buttons, then compares what the page
 * shows with what StoreManager holds and SaveManager has written. The fixture opens a page, waits
 * for its tiles to load, brings a tile to the middle and presses the buttons that act on it.
 * Restarting, or loading the menu again, tells lasting purchases from bats lent for a video. Two
 * tests go on into a match with Autoplay, to see when a loan ends and whether career totals are
 * kept.
 */
#include "data/store/store.h"

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/save_manager.h"
#include "data/store/shopping.h"
#include "data/store/store_item_id.h"
#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "framework/resource_items.h"
#include "framework/widgets/circular_scroll.h"
#include "frontend/menu_fixture.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "services/local/house_ads.h"

namespace taviq {
namespace {

constexpr int kThunderBlade = 1;  // 2000 coins
constexpr int kClubPro = 3;       // 400
constexpr int kHockeyStick = 4;   // 1000
constexpr int kOldCork = 30;      // a ball, 300
// Tiles appear only some time after the page opens. Tests that press on without this wait do so to
// meet the page while it is loading.
constexpr float kLoadingSeconds = 3.3f;

TEST(BundlePriceTest, TakesFifteenPerCentOffMoreThanOneThing) {
  EXPECT_EQ(shopping::BundlePrice({1000, 2000}), 2550);
  EXPECT_EQ(shopping::BundlePrice({3, 3}), 6);
  EXPECT_EQ(shopping::BundlePrice({1500}), 1500);
  EXPECT_EQ(shopping::BundlePrice({}), 0);
}

class StoreTest : public OnlineMenuTest {
 protected:
  static StoreManager& Belongings() { return *StoreManager::Instance(); }
  // Adds the difference, so any balance can be reached: going from 500 to 2850 adds 2350, and a
  // lower target adds a negative amount.
  static void SetCoins(int coins) { Belongings().AddCoins(coins - Belongings().GetCoins()); }

  void Open(std::string_view button) {
    Press({button});
    game.Wait(kLoadingSeconds);
  }
  // Looks the tile up afresh on each call, because pages rebuild their tiles. An id without a tile
  // gives the index one past the end, where at() throws instead of reading beyond the vector.
  static StoreItemID& Tile(int id) {
    const std::vector<StoreItemID*> tiles = Page().Object().GetAllInChildren<StoreItemID>();
    return *tiles.at(std::ranges::find(tiles, id, &StoreItemID::itemID) - tiles.begin());
  }
  static bool Marked(int id, std::string_view marker) { return Tile(id).Object().Find(marker)->IsActive(); }
  // Tiles outside a carousel need no scrolling, and for them this only waits.
  void BringToMiddle(int id) {
    SceneObject& tile = Tile(id).Object();
    if (auto* carousel = tile.GetInParents<CircularScroll>()) carousel->CentreOn(*tile.Get<CircularItem>());
    game.Wait(kSettleSeconds);
  }
  void TapTile(int id) {
    BringToMiddle(id);
    // Taps are given as fractions of the canvas, hence the division. The position is read after
    // the scrolling has settled.
    game.Tap(Vec2(Tile(id).Object().Position()) / ui::CanvasSize());
    game.Wait(kSettleSeconds);
  }
  // Six seconds let the video run long enough to earn its reward. The close button is pressed only
  // if it is there by then.
  void WatchVideo(std::string_view button) {
    Press({button});
    game.Wait(6);
    if (game.CanPress("AdClose")) Press({"AdClose"});
  }
};

TEST_F(StoreTest, EveryItemHasPicturesOfItsOwn) {
  const DataManager& data = *DataManager::Instance();
  for (int id = 0; id < data.StoreItemCount(); ++id) {
    // A locked item is drawn from a second picture, named like the first with a suffix, so both
    // must exist.
    for (const char* variant : {"", "_Locked"}) {
      const TexturePtr picture =
          ResourceItems::Instance()->GetStoreImageByName(data.GetStoreData(id)->imageName + variant);
      ASSERT_TRUE(picture) << id << variant;
      EXPECT_GE(picture->Size().x, 300) << id << variant;
    }
  }
}

TEST_F(StoreTest, ABatIsBoughtAndEquippedForGood) {
  EXPECT_EQ(TextOf("CoinsTxt"), "500");
  EXPECT_EQ(SaveManager::GetString("PurchasedIDs"), "23_0");
  Open("Storebutton");
  Press({"BAT_Mode"});
  EXPECT_TRUE(Marked(0, "Equiped") && Marked(kClubPro, "Lock"));

  // 500 coins do not buy a bat for 2000, and the refusal must leave the balance alone.
  TapTile(kThunderBlade);
  Press({"BuyNowBTN"});
  EXPECT_TRUE(game.Shows("NOT ENOUGH COINS"));
  Press({"OK", "CancelBTN"});
  EXPECT_EQ(Belongings().GetCoins(), 500);

  TapTile(kClubPro);
  // A bat that is not owned cannot be equipped, even when it is selected.
  EXPECT_FALSE(game.CanPress("EquipBTN"));
  Press({"BuyNowBTN", "BuyConfirm"});
  EXPECT_TRUE(game.Shows("     Congratulations!!!!!!\n You have unlocked Bat!"));
  // The label counts down from 500 to 100 and is caught on the way, so the text is strictly
  // between the two. The final 100 is read after the restart.
  EXPECT_THAT(std::stoi(TextOf("CoinsTxt")), testing::AllOf(testing::Gt(100), testing::Lt(500)));
  Press({"EquipBTN"});
  EXPECT_TRUE(Marked(kClubPro, "Equiped") && !Marked(0, "Equiped") && !Marked(kClubPro, "Lock"));

  Restart();
  EXPECT_EQ(TextOf("CoinsTxt"), "100");
  Open("Storebutton");
  Press({"BAT_Mode"});
  TapTile(kClubPro);
  EXPECT_TRUE(game.Shows("Equipped"));
  EXPECT_FALSE(game.CanPress("EquipBTN") || game.CanPress("BuyNowBTN"));
}

TEST_F(StoreTest, TheTitanPackHandsOverEveryBatAndLaterPurchasesAreStillCelebrated) {
  // Leaves two bats to buy, at 2000 and 1000. The pack then costs 3000 less 15 per cent, which is
  // 2550, and the 300 on top pays for the ball bought afterwards.
  for (const int id : shopping::ItemsOfType(StoreITemType::BAT))
    if (id != kThunderBlade && id != kHockeyStick) Belongings().AddToPurchasedIDsList(id);
  SetCoins(2550 + 300);
  Open("Storebutton");
  Press({"Pack_Mode"});
  EXPECT_TRUE(game.Shows("2550"));
  TapTile(shopping::kTitanPack);
  Press({"BuyNowBTN", "BuyConfirm", "Cancel"});
  EXPECT_TRUE(Belongings().IsAlreadyPurchased(kThunderBlade) && Belongings().IsAlreadyPurchased(kHockeyStick));
  EXPECT_TRUE(Marked(shopping::kTitanPack, "purchased"));
  // An owned pack must not be sold again, so its tile no longer reacts.
  EXPECT_FALSE(Tile(shopping::kTitanPack).Object().Get<ui::Button>()->Interactable());

  Press({"BacktoStore", "Bowl_Mode"});
  TapTile(kOldCork);
  // The success message must come up a second time in the same visit, now for a ball. The balance
  // ends at 0, so neither purchase took more than its price.
  Press({"BuyNowBTN", "BuyConfirm"});
  EXPECT_TRUE(game.Shows("You have unlocked BALL!"));
  EXPECT_EQ(Belongings().GetCoins(), 0);
}

TEST_F(StoreTest, TheCustomPackChargesForEachLockedPlayerOnce) {
  DataManager& data = *DataManager::Instance();
  std::vector<const PlayerData*> locked;
  for (const Nation side : data.GetAvailableTeams(false))
    for (const PlayerData* player : data.GetPlayersData(data.GetPlayerIDsInTeam(side, false)))
      if (player->condition != PlayerCondition::FREE) locked.push_back(player);
  // Refers to the player's record and not to the vector's element, so it stays valid after
  // pop_back.
  const PlayerData& last = *locked.back();
  locked.pop_back();
  for (const PlayerData* player : locked) StoreManager::UnlockPlayers({player->id});
  // With the others unlocked, this is the one member left to pay for. The pack therefore costs
  // exactly his amount, without the discount for several things.
  data.customMembers[0] = last.id;

  EXPECT_EQ(shopping::GetPriceForPack("Custom Team Pack"), last.amount);
  SetCoins(last.amount);
  EXPECT_TRUE(shopping::Buy(shopping::kCustomPack, last.amount));
  EXPECT_TRUE(Includes(StoreManager::UnlockedPlayers(), last.id));
}

TEST_F(StoreTest, EachBackPressMakesOneStepAndADirectVisitIsForgotten) {
  Open("spbtnSuperSixes");
  // Goes straight to the bats from Super Sixes, so going back leads there and not to the store's
  // front page.
  Open("changeBatBtn");
  EXPECT_EQ(TextOf("Title"), "BATS");
  Back();
  EXPECT_EQ(game.Screen(), Screen::SuperSixesScreen);
  Back();
  EXPECT_EQ(game.Screen(), Screen::MainMenu);

  // The earlier direct visit must not linger: from a section entered through the store, the first
  // step back shows the store's own sections and the second the main menu.
  Press({"Storebutton", "Pack_Mode"});
  Back();
  EXPECT_TRUE(game.CanPress("BAT_Mode"));
  Back();
  EXPECT_EQ(game.Screen(), Screen::MainMenu);
  EXPECT_EQ(SaveManager::GetInt("InterstitialCountForStore"), 3);
}

TEST_F(StoreTest, LeavingWhileTheTilesLoadOnlyPostponesThem) {
  // Leaves both pages before their tiles have loaded. Each must still build its 23 bats on the
  // next visit, neither skipping them nor adding a second set.
  Press({"Storebutton", "Back", "spbtnSuperSixes", "DailyBack"});
  game.Wait(kLoadingSeconds);
  Open("Storebutton");
  Press({"BAT_Mode"});
  EXPECT_EQ(Count(Page().Object().GetAllInChildren<StoreItemID>()), 23);
  Press({"BacktoStore", "Back"});
  Open("spbtnSuperSixes");
  EXPECT_EQ(Count(Page().Object().GetAllInChildren<StoreItemID>()), 23);
  EXPECT_FALSE(game.Shows("LOADING"));
}

TEST_F(StoreTest, ButtonsDoNothingWithoutASelectedItem) {
  // Nothing is selected while the page still says LOADING. The handlers are called directly, and a
  // name that the page does not have is passed over.
  for (const char* screen : {"Storebutton", "spbtnSuperSixes"}) {
    Press({screen});
    for (const char* name :
         {"BuyNowBTN", "buyBtn", "BuyConfirm", "EquipBTN", "equippedBtn", "watchvideoBtn", "watchRVBtn"})
      if (ui::Button* button = Page().GetButton(name)) Page().OnClick(*button);
    EXPECT_TRUE(game.Shows("LOADING"));
    Press({game.Screen() == Screen::Store ? "Back" : "DailyBack"});
  }
  EXPECT_EQ(Belongings().GetCoins(), 500);
}

TEST_F(StoreTest, ABatLentInTheStoreIsKeptUntilTheMenuIsLoadedAgain) {
  Open("Storebutton");
  Press({"BAT_Mode"});
  TapTile(kThunderBlade);
  // Closes the video at once, which earns nothing: the bat still cannot be equipped. The test then
  // waits until a video is offered again and watches it through.
  Press({"watchvideoBtn", "AdClose"});
  EXPECT_FALSE(game.CanPress("EquipBTN"));
  ASSERT_TRUE(game.Until([this] { return shopping::IsOfferedForVideo(kThunderBlade); }));
  WatchVideo("watchvideoBtn");
  Press({"EquipBTN"});
  Press({"BacktoStore", "Back"});
  EXPECT_EQ(Belongings().equippedBatId, kThunderBlade);
  // Going back to the menu keeps the loan; loading the menu's scene ends it and brings back bat 0.
  Settings().LoadLevel(Scenes::MainMenu);
  game.Wait(kLoadingSeconds);
  EXPECT_EQ(Belongings().equippedBatId, 0);
}

TEST_F(StoreTest, SuperSixesSellsOneBatAfterAnotherAndOnlyForCoins) {
  // 3400 pays for the bats at 400 and 1000 and leaves 2000, the exact price of the third.
  SetCoins(3400);
  Open("spbtnSuperSixes");
  EXPECT_EQ(TextOf("levelTxt").substr(0, 2), "1/");
  EXPECT_FALSE(game.CanPress("buyBtn"));
  for (const int id : {kClubPro, kHockeyStick}) {
    BringToMiddle(id);
    Press({"buyBtn", "BuyConfirm", "SuccessfulPurchaseCancel", "equippedBtn"});
    EXPECT_EQ(SaveManager::GetInt("EquippedBatID"), id);
  }
  EXPECT_TRUE(game.Shows("SELECTED BAT : Hockey Stick"));

  BringToMiddle(kThunderBlade);
  Press({"buyBtn"});
  // The coins drop below the price while the question is open, so the balance has to be checked
  // when the purchase is confirmed and not just when it is offered.
  SetCoins(1999);
  Press({"BuyConfirm"});
  EXPECT_TRUE(game.Shows("NOT ENOUGH COINS"));
  EXPECT_FALSE(Belongings().IsAlreadyPurchased(kThunderBlade));
  Back();
  EXPECT_TRUE(game.Shows("BUY 2000"));
}

TEST_F(StoreTest, ABatLentForAVideoLastsOneMatch) {
  Open("spbtnSuperSixes");
  // Both bats are lent, and the one centred last is the one equipped.
  for (const int id : {kClubPro, kThunderBlade}) {
    ASSERT_TRUE(game.Until([id] { return shopping::IsOfferedForVideo(id); }));
    BringToMiddle(id);
    WatchVideo("watchRVBtn");
  }
  Press({"equippedBtn", "okBtn"});
  Autoplay player(game, Skill::novice);
  ASSERT_TRUE(player.Play(1)) << game.Failure();
  EXPECT_EQ(Settings().gameMode, GameMode::HitSixer);
  EXPECT_EQ(Belongings().equippedBatId, kThunderBlade);
  // The loan lives in memory only: the saved id is still bat 0 while bat 1 is in use. When the
  // match is over, the memory returns to bat 0 as well.
  EXPECT_EQ(SaveManager::GetInt("EquippedBatID", -1), 0);
  ASSERT_TRUE(player.Play()) << game.Failure();
  EXPECT_EQ(Belongings().equippedBatId, 0);
}

TEST_F(StoreTest, SuperSixesGoesOnAfterAFailedVideoAndWithoutAnyLevel) {
  SuperSixesModeManager::Instance()->superSixesChallenges.clear();
  Open("spbtnSuperSixes");
  EXPECT_EQ(TextOf("levelTxt"), "0/0");
  BringToMiddle(kClubPro);
  // A video that cannot be shown must not lend the bat, yet must leave the page able to play the
  // next one.
  HouseAds::FaultsOf("alder").failsToShow = true;
  Press({"watchRVBtn", "okBtn"});
  EXPECT_FALSE(shopping::IsUsable(kClubPro));
  HouseAds::FaultsOf("alder").failsToShow = false;
  WatchVideo("watchRVBtn");
  EXPECT_TRUE(game.CanPress("equippedBtn"));
}

TEST_F(StoreTest, CareerTotalsSurviveARestartAndAnotherMatch) {
  // Written straight into the save, so the totals reach PlayerStats only through the restart. The
  // match must add to 120 instead of starting from zero.
  SaveManager::SetString("DefaultUser", "TotalRunScored_120");
  Restart();
  EXPECT_EQ(TextOf("UnClaimCount"), "2");
  Press({"spBtnQuickPlay"});
  Autoplay player(game, Skill::expert);
  ASSERT_TRUE(player.Play()) << game.Failure();
  const int runs = PlayerStats::Instance()->totalNoOfRuns;
  EXPECT_GT(runs, 120);
  Restart();
  EXPECT_THAT(SaveManager::GetString("DefaultUser"), testing::HasSubstr("TotalRunScored_" + std::to_string(runs)));
}

}  // namespace
}  // namespace taviq
