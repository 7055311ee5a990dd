/*
 * Runs the room client inside an offline game against a server the test owns, with extra peers
 * logged in to that server as the other users. Connect logs the game in and waits for the answer;
 * the tests then work from both ends, through the network manager on the game's side and through
 * private messages on a peer's side. Login answers collect in one shared list, so a test can check
 * how many came as well as which. Messages between users need real time to cross, so waits for
 * them go through UntilDelivered.
 */
#include "multiplayer/room_server_client.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "game_server_fixture.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/chat_messenger.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using State = RoomServerClient::roomstate;
using Type = net::Event::Type;

class RoomServerClientTest : public testing::Test {
 protected:
  RoomServerClientTest() {
    server.PointTheGameHere();
    game.Until([] { return GameManager::IsInstatiated(); });
  }

  /// Logs in as `userId` and counts the answers.
  void Connect(const std::string& userId) {
    // The callback may run in any later step of the game, so it writes to a member rather than to
    // a local. A failed ASSERT here leaves only this helper: the calling test carries on.
    ASSERT_TRUE(network.CreateSocket(userId, [this](bool ok) { answers.push_back(ok); }));
    client = network.Object().Get<RoomServerClient>();
    ASSERT_TRUE(game.Until([&] { return !answers.empty(); }, 10)) << game.Failure();
    game.Wait(0.2f);
  }

  /// Steps the game, in real time, until `condition` holds: messages between users wait for nothing.
  bool UntilDelivered(const std::function<bool()>& condition) {
    // The limit is on the real clock, not on game time. The condition is tested before each step,
    // so one that already holds costs no step, and the 1 ms sleep gives the sockets time between
    // steps.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      game.Step();
    }
    return true;
  }

  // Members are built in this order and destroyed in reverse: the server exists before the game
  // and outlives it, and the manager's Instance() is called only once the Driver is there.
  OwnGameServer server;
  Driver game{{.offline = true}};
  NetworkEventManager& network = *NetworkEventManager::Instance();
  RoomServerClient* client = nullptr;
  std::vector<bool> answers;
};

TEST_F(RoomServerClientTest, JoinsTheRoomAndTradesFramesWithTheOpponentAlone) {
  Peer opponent, stranger;
  ASSERT_TRUE(opponent.Enter(server.game->Port(), 22));
  ASSERT_TRUE(stranger.Enter(server.game->Port(), 23));
  Connect("21");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(client->currentState, State::ROOMJOINED);
  EXPECT_TRUE(network.IsRoomServerConnected());

  EXPECT_FALSE(network.StartClient("99")) << "nobody of that name is in the room";
  ASSERT_TRUE(network.StartClient("22"));
  EXPECT_EQ(client->MyChatId(), 21);
  EXPECT_TRUE(UntilDelivered([&] { return !opponent.MessagesFrom(21).empty(); }));
  EXPECT_THAT(opponent.MessagesFrom(21), Contains(StartsWith("ASKGUID#")));
  EXPECT_THAT(stranger.MessagesFrom(21), IsEmpty());

  // Whatever a stranger sends, and however it is dressed, only the opponent's frames reach the match.
  stranger.client.SendPrivateMessage(21, "QMATCH#1#0");
  stranger.client.SendPrivateMessage(21, "PMSG#0_22_from the stranger_0.00#0");
  const auto strangerSpoke = std::chrono::steady_clock::now();
  // Here the condition is only a timer: the game keeps stepping for 100 ms so that the stranger's
  // two messages have time to arrive and be dropped. The result is of no interest.
  UntilDelivered([&] { return std::chrono::steady_clock::now() - strangerSpoke > std::chrono::milliseconds(100); });
  // The text claims user 23, but the line must be filed under 22, the opponent who really sent it.
  opponent.client.SendPrivateMessage(21, "PMSG#0_23_hello_0.00#0");
  const std::vector<PrivateMessage>& lines = network.GetMessenger()->GetMessages();
  EXPECT_TRUE(UntilDelivered([&] { return !lines.empty(); }));
  game.Wait(0.1f);
  EXPECT_FALSE(network.isOpponentQuit);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].message, "hello");
  EXPECT_EQ(lines[0].user, 22);
  opponent.client.SendPrivateMessage(21, "QMATCH#1#0");
  EXPECT_TRUE(UntilDelivered([&] { return network.isOpponentQuit; }));
  // The two are the opponent's chat line and his quit; the stranger's two messages do not count as
  // received.
  EXPECT_EQ(client->messageReceivedCount, 2);
}

TEST_F(RoomServerClientTest, AFailedConnectionAnswersFalseOnceAndLeavesNothingConnected) {
  const struct {
    // One round fails on the user at the server's own port, the other on the port, with a user who
    // can log in elsewhere in these tests.
    const char* userId;
    int port;
  } failures[] = {{"99", server.game->Port()}, {"21", 1}};
  for (const auto& failure : failures) {
    application::SetOption(net::kGameServerPortOption, std::to_string(failure.port));
    // The client component may be left from the round before, so the port goes into its own
    // settings as well as into the option.
    network.Object().GetOrAdd<RoomServerClient>().cfg.port = failure.port;
    // Connect waits until the list is not empty; an answer left from the first round would end
    // that wait at once.
    answers.clear();
    Connect(failure.userId);
    // A second answer to the same failure would turn up in this extra second and break the
    // one-element match below.
    game.Wait(1);
    EXPECT_THAT(answers, ElementsAre(false)) << failure.userId << " at port " << failure.port;
    EXPECT_EQ(client->currentState, State::NONE);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(network.StartClient(BotClient::BOT_USER)) << "without a game-server client";
  }
}

TEST_F(RoomServerClientTest, LogsInAgainOnlyAfterClosingTheEarlierConnection) {
  Peer watcher;
  ASSERT_TRUE(watcher.Enter(server.game->Port(), 22));
  Connect("21");
  // Takes the first entry out of the way, so that the watcher's later waits see the exit and then
  // the second entry.
  ASSERT_TRUE(watcher.WaitFor(Type::UserEnterRoom));
  client->CreateClient("21");
  client->Initialize([this](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(game.Until([&] { return answers.size() == 2; }, 10)) << game.Failure();
  EXPECT_THAT(answers, ElementsAre(true, true));
  const std::optional<net::Event> left = watcher.WaitFor(Type::UserExitRoom);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->user.id, 21);
  EXPECT_TRUE(watcher.WaitFor(Type::UserEnterRoom)) << "and then in again";
  // The room's users follow the answer to the join, so they may take a frame or two to be known.
  EXPECT_TRUE(game.Until([&] { return network.StartClient("22"); }, 2)) << game.Failure();
}

TEST_F(RoomServerClientTest, FramesForTheComputerStayOnTheDeviceAndALostServerEndsTheMatch) {
  Peer watcher;
  ASSERT_TRUE(watcher.Enter(server.game->Port(), 22));
  Connect("21");
  MatchMaker& maker = *MatchMaker::Instance();
  // The bot's user is set as the opponent before the match starts, since StartClient is given only
  // the bot's name.
  maker.opponentdetails = maker.botClient->GetUser();
  ASSERT_TRUE(network.StartClient(BotClient::BOT_USER));
  EXPECT_EQ(client->OpponentChatId(), BotClient::BOT_ID);
  ASSERT_TRUE(game.Until([&] { return network.curentEvent == NetEvent::PLAYERS; }, 5)) << game.Failure();
  // The match got as far as PLAYERS, yet nothing went out through the server: the bot's side was
  // answered locally.
  EXPECT_EQ(client->messageSentCount, 0);
  EXPECT_THAT(watcher.MessagesFrom(21), IsEmpty());
  watcher.client.SendPrivateMessage(21, "QMATCH#1#0");
  const auto sent = std::chrono::steady_clock::now();
  UntilDelivered([&] { return std::chrono::steady_clock::now() - sent > std::chrono::milliseconds(100); });
  EXPECT_FALSE(network.isOpponentQuit) << "nobody speaks for the computer";

  // Destroying the server's game cuts the connection under a running match; the client must notice
  // by itself.
  server.game.reset();
  ASSERT_TRUE(UntilDelivered([&] { return network.curentEvent == NetEvent::DISCONNECTED; }));
  EXPECT_EQ(client->currentState, State::NONE);
}

}  // namespace
}  // namespace taviq
