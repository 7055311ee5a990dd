/*
 * Drives the gift screen of the client against an in-process echo zone and checks the rows it
 * builds, the requests it sends and the coins it credits. The fixture connects, logs in, puts the
 * zone's replies in place and opens the screen, so a test begins with the received tab loading.
 * Tests switch tabs or press buttons, wait for the rows to change, and then read the zone's record
 * of the last request.
 */
#include "contests/screens/gift_manager.h"

#include <gmock/gmock.h>

#include "content/scenes/common_objects.h"
#include "content/screens/contest/contest_screens.h"
#include "contests/network_manager.h"
#include "data/store_manager.h"
#include "drive/driver.h"
#include "echo_zone.h"
#include "engine/core/application.h"
#include "engine/net/game_link.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using Manager = ZorlContestManager;

// A gift of 500 coins. The friendName is that of the other party in both directions: the sender
// for a received gift, the receiver for a sent one.
net::Object Gift(int32_t sender, int32_t receiver, const char* name) {
  net::Object gift;
  gift.PutInt("senderId", sender);
  gift.PutInt("receiverId", receiver);
  gift.PutInt("itemId", 0);
  gift.PutInt("itemQuantity", 500);
  gift.PutText("friendName", name);
  gift.PutText("imageUrl", "");
  return gift;
}

net::Object Friend(int32_t id, const char* name) {
  net::Object user;
  user.PutInt("userId", id);
  user.PutText("displayName", name);
  user.PutText("imageUrl", "");
  return user;
}

/// The gift screen of the menu over a zone whose answers the test writes, logged in as user 7.
class GiftScreenTest : public testing::Test {
 protected:
  // The screen is built hidden and appears when SetUp opens it. Static, since it runs while the
  // fixture's members are still being made.
  static GameOptions OnAStage() {
    scenes::Register("GiftStage", [] { content::GiftLayout().Hidden().Build(content::AddCommonObjects()); });
    return {.engine = {}, .edition = {}, .server = {}, .offline = false, .firstScene = "GiftStage"};
  }

  // Runs after the members are made, when the server already knows the port it was given for the
  // requested 0.
  GiftScreenTest() {
    application::SetOption(net::kGameServerHostOption, "127.0.0.1");
    application::SetOption(net::kGameServerPortOption, std::to_string(echo.server->Port()));
  }

  void SetUp() override {
    ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsConnected(); })) << game.Failure();
    std::optional<bool> result;
    contest.Login([&](bool success, const Manager::UserData&) { result = success; });
    ASSERT_TRUE(game.Until([&] { return result.has_value(); })) << game.Failure();
    ASSERT_TRUE(*result);
    // Replaces the id given at login, so that the gift to 7 is one received and the gift from 7 is
    // one sent by this player.
    contest.userData.userId = 7;
    contest.userData.name = "Mira";
    net::Object gifts;
    gifts.PutObjectArray("giftsReceived", {Gift(3, 7, "Asha")});
    gifts.PutObjectArray("giftsSent", {Gift(7, 5, "Ben")});
    echo.zone->Put("GetPendingGifts", gifts);
    net::Object friends;
    friends.PutObjectArray("giftableFriends", {Friend(5, "Ben"), Friend(6, "Chen")});
    echo.zone->Put("GetGiftableFriends", friends);
    net::Object yes;
    yes.PutBool("success", true);
    echo.zone->Put("AcceptGift", yes);
    echo.zone->Put("SendGift", yes);
    // Opened last, because the screen asks for its list on opening and the replies must be there
    // by then.
    OpenScreen(UIScreenID::GiftScreen);
    screen = scenes::FindFirst<GiftManager>();
    ASSERT_TRUE(screen);
  }

  // Collects the names of the active rows, not their texts. The names end in an id: the sender's
  // for gifts, the friend's on the send tab.
  std::vector<std::string> Rows() const {
    std::vector<std::string> texts;
    for (const SceneObject* row : screen->Object().Find("GiftScrollViewContent")->Children())
      if (row->ActiveSelf()) texts.push_back(row->name);
    return texts;
  }
  // An empty string means that there is no such row.
  std::string Description(std::string_view row) const {
    const SceneObject* found = screen->Object().Find("GiftScrollViewContent")->Find(row);
    return found ? found->Find("description")->GetInChildren<ui::Text>()->GetText() : "";
  }

  // The server is declared before the game so that it is up first and outlives it.
  EchoServer echo{NetworkManager::kZoneName};
  Driver game{OnAStage()};
  Manager& contest = *Manager::Instance();
  GiftManager* screen = nullptr;
};

TEST_F(GiftScreenTest, AReceivedGiftReadsAsTheSendersAndTwoPressesOnClaimCreditItOnce) {
  ASSERT_TRUE(game.Until([&] { return Rows().size() == 1; })) << game.Failure();
  EXPECT_EQ(Description("Gift3"), "Asha has sent you 500 Coins");
  const int before = StoreManager::Instance()->GetCoins();
  auto* item = screen->Object().Find("Gift3")->Get<GiftScreenItem>();
  ASSERT_TRUE(item);
  item->ClaimGift();
  item->ClaimGift();  // before the reply
  ASSERT_TRUE(game.Until([&] { return Rows().empty(); })) << game.Failure();
  // The row is gone by now; the extra wait would let a second credit or request come to light
  // before the counts are read.
  game.Wait(0.5f);
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), before + 500);
  EXPECT_EQ(echo.zone->Asked("AcceptGift"), 1);
  EXPECT_EQ(echo.zone->Last("AcceptGift").GetInt("friendId").value_or(0), 3);

  ASSERT_TRUE(game.Press("SentToggle")) << game.Failure();
  // Gift7 carries this player's own id, as he is the sender; the text below names Ben, the
  // receiver.
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Gift7"}; })) << game.Failure();
  EXPECT_EQ(Description("Gift7"), "You have sent 500 Coins to Ben");
}

TEST_F(GiftScreenTest, ALateListReplyBuildsRowsOnlyForItsOwnTab) {
  ASSERT_TRUE(game.Until([&] { return Rows().size() == 1; })) << game.Failure();
  // The gifts asked for by the sent tab come after the player has moved on to the send tab.
  screen->ShowSentInbox();
  // Called with no frame in between, so the reply for the sent tab finds the send tab open. It
  // must not add a Gift7 row to the two friends.
  screen->ShowSendInbox();
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Friend5", "Friend6"}; })) << game.Failure();
  game.Wait(0.5f);
  EXPECT_THAT(Rows(), ElementsAre("Friend5", "Friend6"));
  EXPECT_EQ(screen->currentTabType, GiftInboxType::Send);

  // Sending from the first friend's row costs nothing and takes that friend off the list.
  const int before = StoreManager::Instance()->GetCoins();
  ASSERT_TRUE(game.Press("Send")) << game.Failure();
  // The zone's friend list still has both, so the row goes because the screen acted on the
  // successful reply.
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Friend6"}; })) << game.Failure();
  const net::Object sent = echo.zone->Last("SendGift");
  EXPECT_EQ(sent.GetInt("friendId").value_or(0), 5);
  EXPECT_EQ(sent.GetInt("quantity").value_or(0), 500);
  // A gift to a friend is not paid from the sender's own coins, so the balance stays the same
  // although 500 were sent.
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), before);
}

}  // namespace
}  // namespace taviq
