/*
 * Exercises the page where a player names a team, swaps members and unlocks new ones, and the
 * batting order editor built on the same page. Players are picked from the listed rows by their
 * condition, so no test depends on a particular id. The squad changes in memory as swaps are made
 * and is kept only once the page is told to save. Coins and unlocked players belong to the store,
 * and the purchase tests set the balance just around the price to see that payment and unlocking
 * go together.
 */
#include "content/screens/menu/custom_team_screen.h"
#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "frontend/custom_team/batsman_select_list.h"
#include "frontend/custom_team/custom_team_tour.h"
#include "frontend/custom_team/player_rows.h"
#include "frontend/custom_team/player_unlocker.h"
#include "frontend/custom_team/team_name.h"
#include "frontend/menu_fixture.h"

namespace taviq {
namespace {

TEST(TeamNameTest, NeedsFourLettersAndNoLeadingSpace) {
  EXPECT_EQ(TeamNameWarning(""), "Do not Leave Empty");
  EXPECT_EQ(TeamNameWarning(" a"), "Space not allowed as first letter");
  // Letters are counted, not bytes: this Hindi word takes nine bytes in UTF-8 but has three
  // letters.
  for (const char* name : {"abc", "कमल"}) EXPECT_EQ(TeamNameWarning(name), "Required atleast 4 letters");
  // A space at the end counts towards the four, and so does a vowel sign: the Hindi word here has
  // three consonants and one such sign.
  for (const char* name : {"abcd", "abc ", "भारत"}) EXPECT_EQ(TeamNameWarning(name), "");
}

class CustomTeamTest : public OnlineMenuTest {
 protected:
  static auto& Squad() { return DataManager::Instance()->customMembers; }
  static int Coins() { return StoreManager::Instance()->GetCoins(); }
  // The store can only add, so the difference is added: going from 500 to 120 adds -380.
  static void SetCoins(int coins) { StoreManager::Instance()->AddCoins(coins - Coins()); }
  static bool IsUnlocked(const PlayerData& player) { return Includes(StoreManager::UnlockedPlayers(), player.id); }

  void OpenPool() {
    // Set before the page opens, because the tour would otherwise start and keep some of the pool
    // buttons from being pressed.
    SaveManager::SetInt(CustomTeamTour::kPrefKey, 7);
    Press({"MyTeam", "PoolB"});
  }
  /// Of the listed pool.
  static const PlayerData& Listed(PlayerCondition condition, int skipped = 0) {
    // Returns the matching row after passing over as many matches as skipped says. The count goes
    // down on matching rows alone, since && does not reach it for others: with 1, the first match
    // lowers it to 0 and the second is returned. A pool without enough matches ends the test run.
    for (const SceneObject* row : Page().Find("TeamContent")->Children()) {
      const PlayerData& player = *DataManager::Instance()->GetPlayerData(PlayerOfRow(*row));
      if (player.condition == condition && skipped-- == 0) return player;
    }
    std::abort();
  }
  // A row's control is named by the id of its player.
  void Choose(int playerId) { Press({std::to_string(playerId)}); }
  void NameTheTeam(std::string_view letters) {
    Press({"InputName"});
    game.Type(letters);
    Press({"Ok"});
  }
};

TEST_F(CustomTeamTest, TheTourLeadsToANamedTeamThatSurvivesARestart) {
  Press({"MyTeam"});
  EXPECT_TRUE(game.Shows("Please Choose Your Team Name"));
  // Closing the name box without a name must leave the tour at the same step, with Edit still on
  // offer.
  Press({"Edit", "ClosePopUp", "Edit"});
  NameTheTeam("abc");
  EXPECT_TRUE(game.Shows("Required atleast 4 letters"));
  // The field keeps the refused "abc", so this makes "abcd XI", the name looked for after the
  // restart.
  NameTheTeam("d XI");
  game.Swipe({0.25f, 0.4f}, {0.25f, 0.6f});
  EXPECT_TRUE(game.Shows("You Have Total Of 180 Players"));
  Press({"Next", "Next", "PoolC"});
  EXPECT_FALSE(game.CanPress("PoolB"));
  Press({"PoolA"});
  // A player still to be bought does not count for the swap that the tour asks for; the tour
  // repeats its demand.
  Choose(Listed(PlayerCondition::BUY).id);
  EXPECT_TRUE(game.Shows("Select The Unlocked Player"));
  const int star = Listed(PlayerCondition::FREE).id;
  Choose(star);
  Choose(Squad()[1]);
  // During the tour the back key does not cancel the exchange, and Swap can still be pressed
  // afterwards.
  Back();
  EXPECT_FALSE(game.CanPress("swapCancel"));
  Press({"Swap"});
  EXPECT_TRUE(game.Shows("Successfully Swapped"));
  Press({"CloseTutorial", "doneBtn"});

  Restart();
  Press({"MyTeam"});
  EXPECT_EQ(Squad()[1], star);
  EXPECT_FALSE(game.CanPress("CloseTutorial"));
  Press({"Back", "Profile"});
  EXPECT_TRUE(game.Shows("abcd XI"));
  Press({"Back", "spBtnExhibition"});
  EXPECT_EQ(Settings().teamA, Nation::Custom);
}

TEST_F(CustomTeamTest, SkippingTheTourPutsEveryControlBack) {
  Press({"MyTeam", "Edit"});
  NameTheTeam("Kings");
  Press({"Next", "Next", "Next", "Next", "CloseTutorial"});
  for (const char* control : {"Edit", "PoolA", "PoolB", "PoolC", "doneBtn", "Back"})
    EXPECT_TRUE(game.CanPress(control)) << control;

  // Skipped, it does not come back.
  Restart();
  Press({"MyTeam"});
  EXPECT_FALSE(game.CanPress("CloseTutorial"));
  EXPECT_TRUE(game.CanPress("Edit"));
}

TEST_F(CustomTeamTest, SwapsAreCancelledByTheBackKeyAndForgottenUnlessSaved) {
  OpenPool();
  // A copy, as auto drops the reference; the squad itself changes below.
  const auto before = Squad();
  const int newcomer = Listed(PlayerCondition::FREE).id;
  Choose(newcomer);
  Choose(before[0]);
  Back();
  EXPECT_EQ(Squad(), before);

  // Two members of the squad change places at once, with no Swap to confirm. The member from place
  // 10 now stands at 11, which is why the newcomer who replaces him is expected there.
  Choose(before[10]);
  Choose(before[11]);
  EXPECT_EQ(Squad()[10], before[11]);
  Choose(before[10]);
  Choose(newcomer);
  Press({"Swap"});
  EXPECT_EQ(Squad()[11], newcomer);

  // After a swap the first step back stays on the page and the second leaves it. The done button
  // was never pressed, so the old squad returns.
  Back();
  EXPECT_TRUE(game.CanPress("PoolA"));
  Back();
  EXPECT_EQ(game.Screen(), Screen::MainMenu);
  Press({"MyTeam"});
  EXPECT_EQ(Squad(), before);
}

TEST_F(CustomTeamTest, BackLeadsToTheScreenThatOpenedIt) {
  SaveManager::SetInt(CustomTeamTour::kPrefKey, 7);
  Press({"Storebutton"});
  game.Wait(3);
  Press({"Player_Mode", "Back"});
  EXPECT_EQ(game.Screen(), Screen::Store);
}

TEST_F(CustomTeamTest, APlayerIsPaidForOnceFromTheLiveBalance) {
  OpenPool();
  const PlayerData& player = Listed(PlayerCondition::BUY);
  SetCoins(player.amount - 1);
  Choose(player.id);
  Press({"BuyPlayer"});
  EXPECT_FALSE(IsUnlocked(player));

  // Enough for two purchases, so a second charge from the repeated press would go through and
  // leave 0 instead of one price.
  SetCoins(2 * player.amount);
  Press({"OkCOins", "BuyPlayer", "BuyPlayer"});
  EXPECT_TRUE(game.UntilText("Congratulation!!!\nyou have unlocked\n" + player.name, 2));
  EXPECT_EQ(TextOf("Currency"), "$" + std::to_string(player.amount));
  Press({"msgCancel"});
  Choose(player.id);
  Choose(Squad()[0]);
  Press({"Swap"});
  EXPECT_EQ(Squad()[0], player.id);
}

TEST_F(CustomTeamTest, LeavingWhileTheCoinsFlyDoesNotBlockTheNextPurchase) {
  SetCoins(50000);
  for (const int visit : {0, 1}) {
    OpenPool();
    // The second visit passes over one row, so it asks for a different player from the one just
    // bought.
    const PlayerData& player = Listed(PlayerCondition::BUY, visit);
    Choose(player.id);
    Press({"BuyPlayer"});
    EXPECT_TRUE(IsUnlocked(player)) << visit;
    // Leaves without waiting for the coins to land, so the page closes in the middle of the
    // purchase animation.
    UIScreenManager::Instance()->GoBack();
    game.Wait(3);
  }
}

TEST_F(CustomTeamTest, AVideoUnlocksOnlyWhenWatchedToItsEnd) {
  OpenPool();
  const PlayerData& player = Listed(PlayerCondition::VIDEO);
  Choose(player.id);
  Press({"BuyPlayer", "AdClose"});
  EXPECT_TRUE(game.Shows("Unable to show Video Ad!"));
  Press({"msgCancel"});
  game.Wait(5);
  Choose(player.id);
  Press({"BuyPlayer"});
  game.Wait(6);
  // A video that has run out may or may not still wait to be closed, so both are accepted.
  if (game.CanPress("AdClose")) Press({"AdClose"});
  EXPECT_TRUE(game.Shows("Thank You for watching"));
  EXPECT_TRUE(IsUnlocked(player));
  EXPECT_EQ(Coins(), 500);
}

TEST_F(CustomTeamTest, NobodyIsUnlockedWithoutBeingForSaleAndPaidFor) {
  OpenPool();
  PlayerUnlocker& unlocker = *Page().Object().Get<PlayerUnlocker>();
  const PlayerData& player = Listed(PlayerCondition::BUY);
  // The same player with a condition that no coins can meet. The id is unchanged, so the later
  // check that he is still locked covers these clicks as well.
  PlayerData prize = player;
  prize.condition = PlayerCondition::CHALLENGE;
  SetCoins(player.amount);
  unlocker.ShowOffer(Listed(PlayerCondition::VIDEO));
  unlocker.ShowOffer(prize);
  for (const char* button : {"BuyPlayer", "BuyComplete"}) unlocker.HandleClick(button);
  EXPECT_TRUE(game.CanPress("Challenge"));

  SetCoins(player.amount - 1);
  unlocker.ShowOffer(player);
  unlocker.HandleClick("BuyComplete");
  EXPECT_FALSE(game.Shows("Congratulation") || IsUnlocked(player));
  // The refused purchase leaves its offer standing, so topping up the balance by one coin is
  // enough for the same button to succeed.
  SetCoins(player.amount);
  unlocker.HandleClick("BuyComplete");
  EXPECT_TRUE(game.Shows("Congratulation") && IsUnlocked(player));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CustomTeamTest, ThePurchaseConfirmationChargesBeforeItCongratulates) {
  OpenPool();
  const PlayerData& player = Listed(PlayerCondition::BUY);
  // Switches the confirmation on directly and gives it time to settle. A player must have been
  // chosen first, since the confirmation buys the one on offer.
  const auto confirm = [this] {
    Page().Find("PurchasePopUp")->SetActive(true);
    game.Wait(kSettleSeconds);
  };
  Choose(player.id);
  confirm();
  Press({"ClosePurchasePopup"});
  EXPECT_TRUE(game.CanPress("BuyPlayer"));
  EXPECT_FALSE(Page().Find("PurchasePopUp")->ActiveSelf());

  SetCoins(player.amount - 1);
  confirm();
  Press({"BuyComplete"});
  EXPECT_TRUE(game.CanPress("OkCOins"));
  EXPECT_FALSE(game.Shows("Congratulation") || IsUnlocked(player));
  EXPECT_EQ(Coins(), player.amount - 1);

  Press({"OkCOins"});
  SetCoins(player.amount);
  confirm();
  // The back key closes the confirmation and nothing more: the page stays. The player is chosen
  // again before the next try.
  Back();
  EXPECT_FALSE(Page().Find("PurchasePopUp")->ActiveSelf());
  EXPECT_EQ(game.Screen(), Screen::CustomTeam);
  Choose(player.id);
  confirm();
  Press({"BuyComplete"});
  EXPECT_TRUE(game.Shows("Congratulation") && IsUnlocked(player));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CustomTeamTest, ABattingOrderIsStoredForTheListedSideAndARebuildForgetsHalfAnExchange) {
  const DataManager& data = *DataManager::Instance();
  auto& editor = *content::BattingOrderLayout().Build(Page().Object()).Get<BatsmanSelectList>();
  std::vector<int> order = data.GetPlayerIDsInTeam(Nation::England, false);
  editor.CreateBatsmanList(Nation::England);
  // Half an exchange, which rebuilding the list has to forget. If it were remembered, the first
  // choice in the loop would swap with place 5.
  Choose(order[5]);
  editor.CreateBatsmanList(Nation::England);
  for (const auto& [first, second] : {std::pair(0, 3), std::pair(4, 1)}) {
    Choose(order[first]);
    Choose(order[second]);
    // The expected order is changed along with the editor, so the second pair is picked from the
    // order that the first swap left.
    std::swap(order[first], order[second]);
    EXPECT_EQ(data.GetSavedTeamByNation(Nation::England), order);
  }
  // The order is filed under the side that was listed, not under the player's own team.
  EXPECT_TRUE(data.GetSavedTeamByNation(Settings().teamA).empty());
}

}  // namespace
}  // namespace taviq
