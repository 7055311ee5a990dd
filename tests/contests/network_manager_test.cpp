/*
 * Runs the contest link inside a small game against a server that echoes what it is sent, and
 * checks connecting, logging in, requests and pings. The fixture subscribes to the four events of
 * the link and files what they carry in vectors; a test acts, runs frames until a vector grows,
 * and then compares. Login needs a connection and Request needs a login, so the tests start with
 * Connect and LogIn in that order. A second fixture repeats the setup for the Pendro edition, and
 * the last test goes through a CompanionServer in place of the echo server.
 */
#include "contests/network_manager.h"

#include <gmock/gmock.h>

#include "contests/message_syntax.h"
#include "contests/ombrel_server_link.h"
#include "drive/driver.h"
#include "echo_zone.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/game_link.h"
#include "engine/scene/scenes.h"
#include "server/companion_server.h"

namespace taviq {
namespace {

using testing::ElementsAre;

/// The game on a bare scene, its contest link aimed at a game server of the test's own.
class NetworkManagerTest : public testing::Test {
 protected:
  // The scene is empty, so nothing but the link itself runs in these tests.
  static GameOptions OnAStage(const std::string& edition = {}) {
    scenes::Register("ContestStage", [] {});
    return {.engine = {}, .edition = edition, .server = {}, .offline = false, .firstScene = "ContestStage"};
  }

  explicit NetworkManagerTest(const std::string& edition = {})
      : echo(edition == "Pendro" ? NetworkManager::kPendroZoneName : NetworkManager::kZoneName),
        game(OnAStage(edition)) {
    // Comes after the game is built but before its first frame; the link takes the address up only
    // when it starts.
    AimAt(echo.server->Port());
    network.OnConnected.Connect([this](bool success) { connections.push_back(success); });
    network.OnLoginSuccess.Connect([this](const MessageSyntax& reply) { logins.push_back(reply); });
    network.OnLoginError.Connect([this](const std::string& code) { loginErrors.push_back(code); });
    network.OnConnectionLost.Connect([this](const std::string& reason) { losses.push_back(reason); });
  }

  static void AimAt(int port) {
    application::SetOption(net::kGameServerHostOption, "127.0.0.1");
    application::SetOption(net::kGameServerPortOption, std::to_string(port));
  }

  // Waits for the attempt that the link makes by itself at startup. A failed ASSERT in a helper
  // like this leaves the helper only, and the calling test goes on.
  void Connect() {
    ASSERT_TRUE(game.Until([this] { return !connections.empty(); })) << game.Failure();
    ASSERT_TRUE(connections.back());
  }
  void LogIn(const std::string& name = "device-1") {
    MessageSyntax login("Login");
    login.PutString("username", name);
    login.PutBool("isContestReady", true);
    // Waiting for growth instead of a non-empty list lets one test log in several times.
    const size_t before = logins.size();
    network.Login(login);
    ASSERT_TRUE(game.Until([&] { return logins.size() > before; })) << game.Failure();
  }
  // The echo server sends the value back, so a callback can tell by it which request was answered.
  MessageSyntax Named(const std::string& name, int value) {
    MessageSyntax message(name);
    message.PutString("request_type", "test");
    message.PutInt("value", value);
    return message;
  }

  static int DeadPort() {
    asio::io_context io;
    // Port 0 lets the system pick a free one. The acceptor closes on return, which leaves a port
    // number where nobody listens.
    asio::ip::tcp::acceptor closed(io, {asio::ip::make_address("127.0.0.1"), 0});
    return closed.local_endpoint().port();
  }

  // Members are built in this order: the server listens before the game starts, and the game
  // exists before the link's instance is fetched.
  EchoServer echo;
  Driver game;
  NetworkManager& network = *NetworkManager::Instance();
  std::vector<bool> connections;
  std::vector<MessageSyntax> logins;
  std::vector<std::string> loginErrors;
  std::vector<std::string> losses;
};

TEST_F(NetworkManagerTest, ConnectsToTheContestZoneAndTellsAGuestByTheAssignedName) {
  Connect();
  EXPECT_TRUE(network.isLoaded);
  EXPECT_EQ(network.serverDetails.ZoneName, "Qrx");
  EXPECT_FALSE(network.IsLoggedIn());

  LogIn("Guest_17");
  EXPECT_TRUE(network.IsLoggedIn());
  EXPECT_TRUE(network.isGuest);
  EXPECT_EQ(logins.back().MessageName, "Login");
  EXPECT_EQ(logins.back().GetBool("isContestReady"), true);  // the parameters went with the login
  EXPECT_FALSE(logins.back().HasKey("username"));            // the name went as the user name alone

  network.Logout();
  ASSERT_TRUE(game.Until([&] { return !network.IsLoggedIn(); }));
  LogIn("device-xGuest_");  // "Guest_" further in is no guest
  EXPECT_FALSE(network.isGuest);
}

// The echo zone answers the name "unregistered" with error 2. The code reaches listeners as text,
// and the count of warnings stays as it was.
TEST_F(NetworkManagerTest, ALoginErrorTwoReachesTheListenersWithoutALogLine) {
  Connect();
  const int warningsBefore = log::Count(log::Level::Warn);
  MessageSyntax login("Login");
  login.PutString("username", "unregistered");
  network.Login(login);
  ASSERT_TRUE(game.Until([&] { return !loginErrors.empty(); }));
  EXPECT_THAT(loginErrors, ElementsAre("2"));
  EXPECT_EQ(log::Count(log::Level::Warn), warningsBefore);
  EXPECT_FALSE(network.IsLoggedIn());
}

TEST_F(NetworkManagerTest, ARequestWaitsForTheFirstReplyOfItsNameAndOnlyWhileLoggedIn) {
  Connect();
  std::vector<int> heard;
  network.Request(Named("GetFriendList", 1),
                  [&](const MessageSyntax& reply) { heard.push_back(*reply.GetInt("value")); });
  EXPECT_TRUE(network.requestsList.empty());  // not logged in: neither sent nor kept

  LogIn();
  network.Request(Named("GetFriendList", 2),
                  [&](const MessageSyntax& reply) { heard.push_back(*reply.GetInt("value")); });
  // Asks under a name that is already waiting. The first callback keeps the entry, so it hears 2
  // and the callback that would record -1 is not run.
  network.Request(Named("GetFriendList", 3), [&](const MessageSyntax&) { heard.push_back(-1); });
  ASSERT_TRUE(game.Until([&] { return !heard.empty(); }));
  game.Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre(2));  // the second reply found no entry
  EXPECT_TRUE(network.requestsList.empty());
}

TEST_F(NetworkManagerTest, ACallbackThatAsksAgainUnderItsOwnNameLosesTheNewReply) {
  Connect();
  LogIn();
  int calls = 0;
  // Spelled out as std::function because the lambda passes itself on by reference, which a
  // variable declared with auto cannot do in its own initializer.
  std::function<void(const MessageSyntax&)> again = [&](const MessageSyntax& reply) {
    ++calls;
    EXPECT_FALSE(reply.HasKey("foreignDouble"));  // kinds that contest messages do not carry are dropped
    EXPECT_FALSE(reply.HasKey("foreignLong"));
    if (calls == 1) network.Request(Named("GetPendingGifts", 2), again);
  };
  network.Request(Named("GetPendingGifts", 1), again);
  // Long enough for both replies. The callback has still run once, and no entry for the name is
  // left waiting.
  game.Wait(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(network.requestsList.contains("GetPendingGifts"));
}

TEST_F(NetworkManagerTest, AFailedAttemptReportsFailureAndEachEventIsHeardOnceAfterRetries) {
  AimAt(DeadPort());  // where nobody listens, before the manager has started
  for (int attempt = 1; attempt <= 3; ++attempt) {
    // The first attempt is the link's own at startup; the later ones have to be asked for.
    if (attempt > 1) network.ConnectServer();
    ASSERT_TRUE(game.Until([&] { return static_cast<int>(connections.size()) == attempt; })) << attempt;
  }
  EXPECT_THAT(connections, ElementsAre(false, false, false));
  EXPECT_FALSE(network.IsConnected());

  // The link has started by now, so it is aimed anew through its own details and not through the
  // options.
  network.serverDetails.Tcp_Port = std::to_string(echo.server->Port());
  network.ConnectServer();
  ASSERT_TRUE(game.Until([&] { return connections.size() == 4; }));
  EXPECT_TRUE(connections.back());
  LogIn();
  game.Wait(0.5f);
  // Three failures have gone before. If each attempt added its handlers again, this connection or
  // its login would be reported more than once.
  EXPECT_EQ(connections.size(), 4u);
  EXPECT_EQ(logins.size(), 1u);
}

// The link wakes 15 s after connecting and then once a minute. 12 + 3.5 = 15.5 s is just past the
// first wake, 59 s more gives 74.5, just short of the next at 75, and 2 s more passes it. The time
// that LogIn takes comes on top, so it must stay below half a second.
TEST_F(NetworkManagerTest, KeepsTheConnectionAliveWithAPingAMinuteOnceLoggedIn) {
  Connect();
  game.Wait(12);
  EXPECT_EQ(echo.zone->pings.load(), 0);  // never before a login
  LogIn();
  game.Wait(3.5f);  // the wait under way ends 15 s after the connection
  EXPECT_EQ(echo.zone->pings.load(), 1);
  game.Wait(59);
  EXPECT_EQ(echo.zone->pings.load(), 1);
  game.Wait(2);
  EXPECT_EQ(echo.zone->pings.load(), 2);
}

TEST_F(NetworkManagerTest, ADisconnectEndsTheLoginAndAManualLossIsNotLogged) {
  Connect();
  LogIn();
  network.Disconnect();
  // Checked without running a frame: Disconnect takes effect before it returns.
  EXPECT_FALSE(network.IsConnected());
  EXPECT_FALSE(network.IsLoggedIn());
  EXPECT_THAT(losses, ElementsAre(net::kManualDisconnect));
  network.ConnectServer();  // a new client
  ASSERT_TRUE(game.Until([&] { return connections.size() == 2; }));
  EXPECT_TRUE(connections.back());
}

class PendroNetworkManagerTest : public NetworkManagerTest {
 protected:
  PendroNetworkManagerTest() : NetworkManagerTest("Pendro") {}
};

TEST_F(PendroNetworkManagerTest, LogsInByItselfOnEachConnectionAndRefusesACallersUserName) {
  // The zone's name is filled in only later, for the connection.
  EXPECT_EQ(network.serverDetails.ZoneName, "");
  ASSERT_TRUE(game.Until([&] { return !logins.empty(); })) << game.Failure();
  EXPECT_EQ(network.serverDetails.ZoneName, "Pendro");
  EXPECT_EQ(logins.back().GetString("assignedLoginName"), application::DeviceId());
  EXPECT_FALSE(network.isGuest);  // the reply holds a "name"

  network.Logout();
  ASSERT_TRUE(game.Until([&] { return !network.IsLoggedIn(); }));
  // This edition puts the device id in as the username itself. A caller's own "username" makes
  // that a duplicate key, so nothing is sent and the zone's count stays at 1.
  MessageSyntax withName("Login");
  withName.PutString("username", "someone");
  network.Login(withName);
  game.Wait(0.5f);
  EXPECT_EQ(echo.zone->logins.load(), 1);  // the duplicate "username" stopped it

  MessageSyntax withoutName("Login");
  withoutName.PutBool("isContestReady", true);
  network.Login(withoutName);
  ASSERT_TRUE(game.Until([&] { return logins.size() == 2; }));
  EXPECT_EQ(logins.back().GetString("assignedLoginName"), application::DeviceId());

  // The login after this reconnect is not asked for here; the link sends it on each new
  // connection.
  network.Disconnect();
  network.ConnectServer();
  ASSERT_TRUE(game.Until([&] { return logins.size() == 3; }));
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST(StandaloneServer, TheLinkFindsTheContestZoneThroughTheServersDocument) {
  // Both ports are 0, so the system picks them. The game is given the web address alone and must
  // learn the game port from there, which the check on Tcp_Port proves.
  CompanionServer server({.webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  scenes::Register("ContestStage", [] {});
  Driver game{{.server = fmt::format("http://127.0.0.1:{}", server.WebPort()), .firstScene = "ContestStage"}};
  NetworkManager& network = *NetworkManager::Instance();
  std::optional<MessageSyntax> login;
  // Logs in from inside the connection event, with the device id as the name. The server treats
  // that player as a guest.
  network.OnConnected.Connect([&](bool success) {
    if (!success) return;
    MessageSyntax message("Login");
    message.PutString("username", application::DeviceId());
    network.Login(message);
  });
  network.OnLoginSuccess.Connect([&](const MessageSyntax& reply) { login = reply; });
  ASSERT_TRUE(game.Until([&] { return login.has_value(); })) << game.Failure();
  EXPECT_EQ(network.serverDetails.Tcp_Port, std::to_string(server.GamePort()));
  EXPECT_TRUE(network.isGuest);
  EXPECT_TRUE(login->GetMessageSyntax("contestInfo")->HasKey("week"));
}

}  // namespace
}  // namespace taviq
