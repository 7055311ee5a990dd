#include "server/game/game_server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <span>
#include <thread>

#include "engine/net/game_link.h"
#include "server/game/cricket_zone.h"
#include "server/game/worker.h"
#include "server/presence/local_presence.h"
#include "server/relay/local_relay.h"

namespace taviq::server::game {
namespace {

using Type = net::Event::Type;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";

/// A game client with the events it has been handed so far.
struct Player {
  net::GameClient client;
  std::vector<net::Event> events;

  /// Waits, in real time, for an event that `match` accepts, and returns it.
  template <class Match>
  std::optional<net::Event> WaitFor(Match match, std::chrono::milliseconds patience = 5s) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (size_t seen = 0;; std::this_thread::sleep_for(2ms)) {
      for (net::Event& event : client.TakeEvents()) events.push_back(std::move(event));
      for (; seen < events.size(); ++seen)
        if (match(events[seen])) return events[seen];
      if (std::chrono::steady_clock::now() > giveUp) return std::nullopt;
    }
  }
  std::optional<net::Event> WaitFor(Type type, std::chrono::milliseconds patience = 5s) {
    return WaitFor([type](const net::Event& event) { return event.type == type; }, patience);
  }
  std::vector<std::string> MessagesFrom(int32_t id) const {
    std::vector<std::string> texts;
    for (const net::Event& event : events)
      if (event.type == Type::PrivateMessage && event.user.id == id) texts.push_back(event.text);
    return texts;
  }
};

/// A raw socket that speaks the wire by hand, from any loopback address, saying what a real client would not.
class RawClient {
 public:
  /// With a `receiveBuffer` of some bytes, the system holds little of what comes before it is read.
  RawClient(const std::string& from, int port, int receiveBuffer = 0) : socket(io) {
    socket.open(asio::ip::tcp::v4());
    if (receiveBuffer > 0) socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    socket.bind({asio::ip::make_address(from), 0});
    socket.connect({asio::ip::make_address(kLoopback), static_cast<uint16_t>(port)});
  }
  void Send(net::Message message, const net::Object& body) {
    asio::write(socket, asio::buffer(EncodeFrame(message, body)));
  }
  void SendBytes(const std::string& bytes) { asio::write(socket, asio::buffer(bytes)); }
  /// Sends `bytes` over and over until the server stops taking them: false if it still takes them after `patience`.
  bool FloodUntilCutOff(const std::string& bytes, std::chrono::seconds patience = 10s) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    std::error_code error;
    while (!error && std::chrono::steady_clock::now() < giveUp) asio::write(socket, asio::buffer(bytes), error);
    return error.operator bool();
  }
  asio::ip::tcp::socket& Socket() { return socket; }
  /// True once the server has closed the connection with nothing more to say, within `patience`.
  bool ClosedByServer(std::chrono::milliseconds patience = 3s) {
    pollfd polled{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
    if (poll(&polled, 1, static_cast<int>(patience.count())) != 1) return false;
    char byte = 0;
    return recv(socket.native_handle(), &byte, 1, MSG_DONTWAIT) <= 0;
  }
  /// The next frame, or nothing once the server has closed the connection or sent what does not read.
  std::optional<std::pair<net::Message, net::Object>> Receive() {
    std::array<char, net::kHeaderBytes> header{};
    std::error_code error;
    asio::read(socket, asio::buffer(header), error);
    if (error) return std::nullopt;
    // Longer than any frame the server sends: the stream is broken, and waiting for the rest would never end.
    if (net::PayloadLength(header.data()) > 1024 * 1024) return std::nullopt;
    std::string payload(net::PayloadLength(header.data()), '\0');
    asio::read(socket, asio::buffer(payload), error);
    if (error) return std::nullopt;
    return net::DecodePayload(payload);
  }

 private:
  asio::io_context io;
  asio::ip::tcp::socket socket;
};

class GameServerTest : public testing::Test {
 protected:
  explicit GameServerTest(ConnectionLimits limits = {}, MailLimits mail = {}, GameServer::Cap mostConnections = {}) {
    std::vector<std::unique_ptr<Zone>> zones;
    zones.push_back(std::make_unique<CricketZone>(presence, relay, mail, [this](int32_t id) {
      const std::lock_guard lock(mutex);
      return mayPlay[id];
    }));
    server = std::make_unique<GameServer>(std::move(zones), limits, 0, mostConnections);
    EXPECT_TRUE(server->Start(kLoopback, 0));
    presence.OnDisconnect([this](int32_t id) {
      const std::lock_guard lock(mutex);
      disconnected.push_back(id);
    });
  }

  // The server's threads call the listener above until they stop.
  ~GameServerTest() override { server.reset(); }

  /// Connects, logs in as `id` and joins the room, as the match transport does.
  void Enter(Player& player, int32_t id) {
    player.client.Connect(kLoopback, server->Port());
    ASSERT_TRUE(player.WaitFor(Type::Connection)->success);
    player.client.Login(std::to_string(id), "", CricketZone::kName);
    ASSERT_TRUE(player.WaitFor(Type::Login)) << id;
    player.client.JoinRoom(CricketZone::kRoom);
    ASSERT_TRUE(player.WaitFor(Type::RoomJoin));
  }

  std::vector<int32_t> Disconnected() {
    const std::lock_guard lock(mutex);
    return disconnected;
  }

  /// As the match maker does when one invites the other: each hears of the other, and so does a later join of either.
  void MayPlay(int32_t one, int32_t two) {
    {
      const std::lock_guard lock(mutex);
      mayPlay[one].push_back(two);
      mayPlay[two].push_back(one);
    }
    CricketZone::Introduce(relay, one, two);
    CricketZone::Introduce(relay, two, one);
  }

  LocalPresence presence;
  LocalRelay relay;
  std::mutex mutex;
  std::vector<int32_t> disconnected;
  std::map<int32_t, std::vector<int32_t>> mayPlay;
  std::unique_ptr<GameServer> server;  ///< Last, so that it ends before what it uses.
};

// A player's list of the room holds those he may play, and no one else: who invited him before he joined, in his
// join's answer, and who pairs up with him later, as it happens.
TEST_F(GameServerTest, PlayersMeetInTheRoomAndTheirMessagesArriveInOrderUnchanged) {
  for (const int32_t id : {11, 12, 13}) presence.Register(id, kLoopback);
  Player first, second, third;
  Enter(first, 11);
  EXPECT_EQ(first.client.Me()->id, 11);
  EXPECT_EQ(first.client.Me()->name, "11");
  Enter(third, 13);
  {
    const std::lock_guard lock(mutex);
    mayPlay[12] = {11, 14};  // 14 is not connected
  }
  Enter(second, 12);

  // The newcomer learns of whom he may play who is there, and they of him; the one in the room who may not, of nobody.
  EXPECT_EQ(second.client.FindUser("11")->id, 11);
  EXPECT_FALSE(second.client.FindUser("13"));
  EXPECT_FALSE(second.client.FindUser("14"));
  ASSERT_TRUE(first.WaitFor(Type::UserEnterRoom));
  EXPECT_EQ(first.client.FindUser("12")->id, 12);
  EXPECT_FALSE(first.client.FindUser("13"));
  EXPECT_FALSE(third.WaitFor(Type::UserEnterRoom, 100ms));
  MayPlay(13, 11);
  ASSERT_TRUE(third.WaitFor(Type::UserEnterRoom));
  EXPECT_TRUE(third.client.FindUser("11"));
  EXPECT_FALSE(third.client.FindUser("12"));
  ASSERT_TRUE(first.WaitFor([](const net::Event& event) { return event.user.id == 13; }));

  // A burst of a match's frames and chat, each way, once the two have written to each other as a match begins: nothing
  // lost, reordered or changed, each from its sender. (Before that, each is to the other a stranger, whose messages
  // share a budget that a burst outruns.)
  std::vector<std::string> texts = {"ASKGUID#0_0_0_0_0_0#0"};
  first.client.SendPrivateMessage(12, texts.front());
  second.client.SendPrivateMessage(11, texts.front());
  ASSERT_TRUE(second.WaitFor([&](const net::Event&) { return !second.MessagesFrom(11).empty(); }));
  ASSERT_TRUE(first.WaitFor([&](const net::Event&) { return !first.MessagesFrom(12).empty(); }));
  for (int i = 0; i < 300; ++i) texts.push_back(fmt::format("BATATTRIBS#{}_0.25_a_b#c \xf0\x9f\x8f\x8f#{}", i, i));
  for (const std::string& text : std::span(texts).subspan(1)) {
    first.client.SendPrivateMessage(12, text);
    second.client.SendPrivateMessage(11, text);
  }
  second.WaitFor([&](const net::Event&) { return second.MessagesFrom(11).size() == texts.size(); });
  first.WaitFor([&](const net::Event&) { return first.MessagesFrom(12).size() == texts.size(); });
  EXPECT_EQ(second.MessagesFrom(11), texts);
  EXPECT_EQ(first.MessagesFrom(12), texts);
  EXPECT_EQ(first.MessagesFrom(11), std::vector<std::string>());

  first.client.SendExtension(CricketZone::kPing, {});
  const auto pong = first.WaitFor(Type::ExtensionResponse);
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->command, "CM_PING");
  EXPECT_FALSE(pong->params.Has("error"));

  // Leaving tells those who knew of him, and no one else, and frees the pairing through presence.
  EXPECT_TRUE(presence.IsConnected(12));
  second.client.Disconnect();
  EXPECT_EQ(second.client.TakeEvents().back().reason, net::kManualDisconnect);
  const auto left = first.WaitFor(Type::UserExitRoom);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->user.id, 12);
  EXPECT_FALSE(first.client.FindUser("12"));
  // Presence hears of the leave on a thread of the zone's own, which may come after those who knew of him.
  for (const auto giveUp = std::chrono::steady_clock::now() + 5s;
       Disconnected().empty() && std::chrono::steady_clock::now() < giveUp;)
    std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(presence.IsConnected(12));
  EXPECT_EQ(Disconnected(), std::vector<int32_t>{12});
  EXPECT_FALSE(third.WaitFor(Type::UserExitRoom, 100ms));

  // Joining again, he finds whom he may play who is still there, and not who left.
  Player again;
  presence.Register(12, kLoopback);
  Enter(again, 12);
  EXPECT_TRUE(again.client.FindUser("11"));
  {
    const std::lock_guard lock(mutex);
    mayPlay[13].push_back(12);
  }
  third.client.Disconnect();
  Player thirdAgain;
  presence.Register(13, kLoopback);
  Enter(thirdAgain, 13);
  EXPECT_TRUE(thirdAgain.client.FindUser("11"));
  EXPECT_TRUE(thirdAgain.client.FindUser("12"));
}

TEST_F(GameServerTest, OnlyIdsIssuedToTheConnectionsAddressLogIn) {
  presence.Register(21, kLoopback);
  presence.Register(22, "127.0.0.2");
  const std::pair<std::string, int> cases[] = {
      {"21", 0},
      {"22", net::refusal::kUnknownUser},  // issued, but to another address
      {"23", net::refusal::kUnknownUser},  // never issued
      {"021", net::refusal::kUnknownUser},
      {"+21", net::refusal::kUnknownUser},
      {"-1", net::refusal::kUnknownUser},
      {"", net::refusal::kUnknownUser},
      {"X*|$|*x", net::refusal::kUnknownUser},
  };
  for (const auto& [name, refusal] : cases) {
    Player player;
    player.client.Connect(kLoopback, server->Port());
    player.client.Login(name, "", CricketZone::kName);
    const auto answer = player.WaitFor(
        [](const net::Event& event) { return event.type == Type::Login || event.type == Type::LoginError; });
    ASSERT_TRUE(answer) << name;
    EXPECT_EQ(answer->type, refusal == 0 ? Type::Login : Type::LoginError) << name;
    EXPECT_EQ(answer->errorCode, refusal) << name;
    EXPECT_EQ(player.client.Me().has_value(), refusal == 0) << name;
  }

  // The address is the one that the server sees, which a client cannot choose for itself.
  RawClient fromTheRightPlace("127.0.0.2", server->Port());
  RawClient fromElsewhere("127.0.0.3", server->Port());
  net::Object login;
  login.PutText("zone", CricketZone::kName);
  login.PutText("user", "22");
  fromTheRightPlace.Send(net::Message::Login, login);
  fromElsewhere.Send(net::Message::Login, login);
  EXPECT_EQ(fromTheRightPlace.Receive()->first, net::Message::LoginDone);
  EXPECT_EQ(fromElsewhere.Receive()->first, net::Message::LoginRefused);
}

TEST_F(GameServerTest, ZoneRoomAndOrderOfRequestsAreChecked) {
  presence.Register(31, kLoopback);
  Player player;
  player.client.Connect(kLoopback, server->Port());
  player.client.JoinRoom(CricketZone::kRoom);  // before logging in
  player.client.Login("31", "", "Elsewhere");
  player.client.Login("31", "", CricketZone::kName);
  player.client.Login("31", "", CricketZone::kName);  // twice
  player.client.JoinRoom("Lobby");
  player.client.SendExtension("CM_UNKNOWN", {});
  ASSERT_TRUE(player.WaitFor(Type::ExtensionResponse));

  std::vector<std::pair<Type, int>> answers;
  for (const net::Event& event : player.events)
    if (event.type != Type::Connection) answers.emplace_back(event.type, event.errorCode);
  EXPECT_EQ(answers, (std::vector<std::pair<Type, int>>{{Type::RoomJoinError, net::refusal::kNotLoggedIn},
                                                        {Type::LoginError, net::refusal::kNoSuchZone},
                                                        {Type::Login, 0},
                                                        {Type::LoginError, net::refusal::kAlreadyLoggedIn},
                                                        {Type::RoomJoinError, net::refusal::kNoSuchRoom},
                                                        {Type::ExtensionResponse, 0}}));
  EXPECT_TRUE(player.events.back().params.Has("error"));
}

TEST_F(GameServerTest, TheSenderIsTheConnectionsOwnUserWhateverTheFrameSays) {
  presence.Register(41, kLoopback);
  presence.Register(42, kLoopback);
  presence.Register(43, kLoopback);
  Player victim, friendOfVictim;
  Enter(victim, 41);
  Enter(friendOfVictim, 42);

  RawClient forger(kLoopback, server->Port());
  net::Object login, join, message;
  login.PutText("zone", CricketZone::kName);
  login.PutText("user", "43");
  join.PutText("room", CricketZone::kRoom);
  message.PutInt("to", 41);
  message.PutText("text", "GAMECOMPLETED#0#9");
  message.PutInt("from", 42);
  message.PutText("name", "42");
  forger.Send(net::Message::Login, login);
  forger.Send(net::Message::JoinRoom, join);
  forger.Send(net::Message::PrivateMessage, message);

  const auto received = victim.WaitFor(Type::PrivateMessage);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->user.id, 43);
  EXPECT_EQ(received->user.name, "43");
  EXPECT_EQ(received->text, "GAMECOMPLETED#0#9");
}

// A peer shows the team's name of a team sheet and the text of a chat line: they reach him as text, and the frame
// keeps each of its parts where the game reads them.
TEST_F(GameServerTest, WhatAPeerIsShownOfAFrameIsTextInTheFramesOwnForm) {
  presence.Register(44, kLoopback);
  presence.Register(45, kLoopback);
  Player sender, peer;
  Enter(sender, 44);
  Enter(peer, 45);
  const std::pair<std::string, std::string> frames[] = {
      {"PLAYERS#Li\xffons\x1b[2J\t\xc2\x9b_1_2_3_4_5_6_7_8_9_10_11#0",
       "PLAYERS#Li\xef\xbf\xbdons[2J_1_2_3_4_5_6_7_8_9_10_11#0"},
      {"PMSG#0_44_well\r\nplayed\x7f \xc2\x85\xe0\xa4_1.50#7", "PMSG#0_44_wellplayed \xef\xbf\xbd\xef\xbf\xbd_1.50#7"},
      // A match's own frames, and names in other scripts, as they were.
      {"BLDATA#0@1_0.25_3@2_1.5@4_0_0@0#12", "BLDATA#0@1_0.25_3@2_1.5@4_0_0@0#12"},
      {"PLAYERS#\xe0\xa4\xb6\xe0\xa5\x87\xe0\xa4\xb0 XI_1_2_3_4_5_6_7_8_9_10_11#0",
       "PLAYERS#\xe0\xa4\xb6\xe0\xa5\x87\xe0\xa4\xb0 XI_1_2_3_4_5_6_7_8_9_10_11#0"},
  };
  std::vector<std::string> expected;
  for (const auto& [sent, shown] : frames) {
    sender.client.SendPrivateMessage(45, sent);
    expected.push_back(shown);
  }
  peer.WaitFor([&](const net::Event&) { return peer.MessagesFrom(44).size() == expected.size(); });
  EXPECT_EQ(peer.MessagesFrom(44), expected);
}

TEST_F(GameServerTest, MessagesReachOnlyUsersInTheRoom) {
  presence.Register(51, kLoopback);
  presence.Register(52, kLoopback);
  presence.Register(53, kLoopback);
  Player inside, outside, witness;
  Enter(inside, 51);
  Enter(witness, 53);
  outside.client.Connect(kLoopback, server->Port());
  outside.client.Login("52", "", CricketZone::kName);
  ASSERT_TRUE(outside.WaitFor(Type::Login));

  outside.client.SendPrivateMessage(51, "from outside");
  inside.client.SendPrivateMessage(52, "to outside");
  inside.client.SendPrivateMessage(51, "to myself");
  // A connection's frames are handled in order: once the witness has this, the two before it have been too, before
  // the outsider comes in.
  inside.client.SendPrivateMessage(53, "to the witness");
  ASSERT_TRUE(witness.WaitFor([](const net::Event& event) { return event.text == "to the witness"; }));
  outside.client.JoinRoom(CricketZone::kRoom);
  ASSERT_TRUE(outside.WaitFor(Type::RoomJoin));
  outside.client.SendPrivateMessage(51, "now inside");
  ASSERT_TRUE(inside.WaitFor([](const net::Event& event) { return event.text == "now inside"; }));
  EXPECT_EQ(inside.MessagesFrom(52), std::vector<std::string>{"now inside"});
  EXPECT_EQ(outside.MessagesFrom(51), std::vector<std::string>());
}

TEST_F(GameServerTest, ALaterLoginOfTheSameIdTakesOver) {
  presence.Register(61, kLoopback);
  presence.Register(62, kLoopback);
  MayPlay(61, 62);
  Player watcher, before, after;
  Enter(watcher, 62);
  Enter(before, 61);
  Enter(after, 61);
  ASSERT_TRUE(before.WaitFor(Type::ConnectionLost));
  watcher.client.SendPrivateMessage(61, "hello");
  ASSERT_TRUE(after.WaitFor(Type::PrivateMessage));
  EXPECT_FALSE(before.WaitFor(Type::PrivateMessage, 50ms));
  // The watcher saw the player leave with the old connection and come back with the new one.
  std::vector<Type> seen;
  watcher.WaitFor([&](const net::Event& event) {
    if (event.user.id == 61) seen.push_back(event.type);
    return seen.size() == 3;
  });
  EXPECT_EQ(seen, (std::vector<Type>{Type::UserEnterRoom, Type::UserExitRoom, Type::UserEnterRoom}));
  ASSERT_TRUE(watcher.client.FindUser("61"));
  // The player never went away, so nothing that hangs on the connection ended.
  EXPECT_TRUE(presence.IsConnected(61));
  EXPECT_EQ(Disconnected(), std::vector<int32_t>());
}

/// Presence of one process that a test can stall, as a stopped Redis stalls the presence of several.
class StallingPresence : public LocalPresence {
 public:
  void Stall() {
    const std::lock_guard lock(mutex);
    stalled = true;
  }
  void Resume() {
    {
      const std::lock_guard lock(mutex);
      stalled = false;
    }
    resumed.notify_all();
  }
  bool IsIssuedTo(int32_t id, std::string_view address) const override {
    Wait();
    return LocalPresence::IsIssuedTo(id, address);
  }
  void SetConnected(int32_t id, bool connected) override {
    Wait();
    LocalPresence::SetConnected(id, connected);
  }

 private:
  void Wait() const {
    std::unique_lock lock(mutex);
    resumed.wait(lock, [this] { return !stalled; });
  }
  mutable std::mutex mutex;
  mutable std::condition_variable resumed;
  bool stalled = false;
};

// While presence stalls, a player who leaves and more players who log in than the server has threads wait for it,
// and the match in play goes on as ever. Once it is back, the logins are done and presence has heard of each.
TEST(StalledPresenceTest, PlayersWhoComeAndGoWhilePresenceStallsHoldUpNoMatch) {
  constexpr int kThreads = 2;
  StallingPresence presence;
  LocalRelay relay;
  std::vector<std::unique_ptr<Zone>> zones;
  zones.push_back(std::make_unique<CricketZone>(presence, relay));
  GameServer server(std::move(zones), {}, kThreads);
  ASSERT_TRUE(server.Start(kLoopback, 0));
  for (int32_t id = 1; id <= 3 + kThreads; ++id) presence.Register(id, kLoopback);
  Player batter, bowler, leaver;
  std::array<Player, kThreads> comers;
  for (auto [player, id] : {std::pair{&batter, 1}, {&bowler, 2}, {&leaver, 3}}) {
    player->client.Connect(kLoopback, server.Port());
    player->client.Login(std::to_string(id), "", CricketZone::kName);
    ASSERT_TRUE(player->WaitFor(Type::Login));
    player->client.JoinRoom(CricketZone::kRoom);
    ASSERT_TRUE(player->WaitFor(Type::RoomJoin));
  }

  presence.Stall();
  leaver.client.Disconnect();
  for (size_t i = 0; i < comers.size(); ++i) {
    comers[i].client.Connect(kLoopback, server.Port());
    comers[i].client.Login(std::to_string(4 + i), "", CricketZone::kName);
  }
  std::this_thread::sleep_for(200ms);  // the leave and the logins wait for presence by now
  constexpr size_t kBalls = 20;
  for (size_t i = 0; i < kBalls; ++i) batter.client.SendPrivateMessage(2, fmt::format("BALL#{}", i));
  const bool played =
      bowler.WaitFor([&](const net::Event&) { return bowler.MessagesFrom(1).size() == kBalls; }, 2s).has_value();
  const bool loggedInMeanwhile = comers[0].WaitFor(Type::Login, 10ms).has_value();
  presence.Resume();

  EXPECT_TRUE(played) << bowler.MessagesFrom(1).size() << " of the match's frames arrived";
  EXPECT_FALSE(loggedInMeanwhile);
  for (Player& comer : comers) EXPECT_TRUE(comer.WaitFor(Type::Login));
  EXPECT_FALSE(presence.IsConnected(3));
  EXPECT_TRUE(presence.IsConnected(4));
  EXPECT_TRUE(presence.IsConnected(5));
}

TEST_F(GameServerTest, RefusesAPortThatIsTaken) {
  GameServer other({});
  EXPECT_FALSE(other.Start(kLoopback, server->Port()));
}

// With the server's own limits, clients that flood it with small frames, with large ones, or with requests whose
// answers they never read are cut off, and a match played beside them meanwhile loses no frame and no time.
TEST_F(GameServerTest, FloodingClientsAreCutOffAndAMatchBesideThemIsUnaffected) {
  presence.Register(61, kLoopback);
  presence.Register(62, kLoopback);
  presence.Register(63, kLoopback);
  presence.Register(64, kLoopback);
  presence.Register(65, kLoopback);
  Player batter, bowler, listener;
  Enter(batter, 61);
  Enter(bowler, 62);
  Enter(listener, 63);

  net::Object join, ping, message;
  join.PutText("room", CricketZone::kRoom);
  ping.PutText("command", CricketZone::kPing);
  message.PutInt("to", 63);
  message.PutText("text", std::string(4000, 'x'));
  std::string smallFrames, largeFrames;
  for (int i = 0; i < 1000; ++i) smallFrames += net::EncodeFrame(net::Message::Extension, ping);
  for (int i = 0; i < 16; ++i) largeFrames += net::EncodeFrame(net::Message::PrivateMessage, message);
  const std::string& pings = smallFrames;
  const struct {
    const char* what;
    const std::string& bytes;
    const char* user;  // logged in and in the room as, unless empty
  } floods[] = {{"small frames", smallFrames, ""}, {"large frames", largeFrames, "64"}, {"unread pings", pings, "65"}};

  std::vector<std::thread> flooders;
  std::atomic<int> cutOff = 0;
  for (const auto& flood : floods) {
    flooders.emplace_back([&, flood] {
      RawClient raw(kLoopback, server->Port());
      if (*flood.user) {
        // It never reads what it is sent.
        net::Object login;
        login.PutText("zone", CricketZone::kName);
        login.PutText("user", flood.user);
        raw.Send(net::Message::Login, login);
        raw.Send(net::Message::JoinRoom, join);
      }
      if (raw.FloodUntilCutOff(flood.bytes)) ++cutOff;
    });
  }

  // The match goes on meanwhile, 13 frames a second each way, each telling when it was sent.
  constexpr int kFrames = 40;
  const auto start = std::chrono::steady_clock::now();
  const auto micros = [start] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<int64_t> delays;
  const auto take = [&](Player& player, int32_t from) {
    for (net::Event& event : player.client.TakeEvents()) {
      if (event.type == Type::PrivateMessage && event.user.id == from) {
        delays.push_back(micros() - std::stoll(event.text.substr(event.text.find(' ') + 1)));
      }
      player.events.push_back(std::move(event));
    }
  };
  for (int i = 0; i < kFrames; ++i) {
    batter.client.SendPrivateMessage(62, fmt::format("{} {}", i, micros()));
    bowler.client.SendPrivateMessage(61, fmt::format("{} {}", i, micros()));
    const auto next = start + std::chrono::microseconds(77'000 * (i + 1));
    while (std::chrono::steady_clock::now() < next) {
      take(batter, 62);
      take(bowler, 61);
      std::this_thread::sleep_for(1ms);
    }
  }
  for (const auto giveUp = std::chrono::steady_clock::now() + 2s;
       delays.size() < 2 * kFrames && std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(1ms)) {
    take(batter, 62);
    take(bowler, 61);
  }
  for (std::thread& flooder : flooders) flooder.join();
  EXPECT_EQ(cutOff, 3);

  std::vector<std::string> expected;
  for (int i = 0; i < kFrames; ++i) expected.push_back(std::to_string(i));
  for (Player* player : {&batter, &bowler}) {
    std::vector<std::string> got;
    for (const std::string& text : player->MessagesFrom(player == &batter ? 62 : 61))
      got.push_back(text.substr(0, text.find(' ')));
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(player->WaitFor(Type::ConnectionLost, 0ms));
  }
  ASSERT_EQ(delays.size(), 2u * kFrames);
  // A frame's way through the server takes a fraction of a millisecond; this leaves room for a busy machine, and
  // none for a frame held behind a flood.
  EXPECT_LT(*std::ranges::max_element(delays), 250'000) << "microseconds";
}

// Before a login a connection may send a login's worth: a frame of a few KiB, a few of them. Once logged in, the
// usual limits hold, and a frame far larger than a login goes through.
TEST_F(GameServerTest, WhatAConnectionMaySendBeforeItLogsInIsALoginsWorth) {
  const ConnectionLimits limits;
  net::Object ping, large;
  ping.PutText("command", CricketZone::kPing);
  large.PutText("command", CricketZone::kPing);
  large.PutText("padding", std::string(limits.mostFrameBytesBeforeLogin, 'x'));
  const struct {
    const char* what;
    const net::Object& body;
    uint32_t frames;
    bool loggedIn;
    uint32_t answers;  // before the server closes, if it does
  } cases[] = {
      {"a login's number of pings", ping, limits.mostFramesBeforeLogin, false, limits.mostFramesBeforeLogin},
      {"one ping too many", ping, limits.mostFramesBeforeLogin + 1, false, limits.mostFramesBeforeLogin},
      {"a frame larger than a login", large, 1, false, 0},
      {"the same, logged in", large, 3, true, 3},
      {"more pings, logged in", ping, 2 * limits.mostFramesBeforeLogin, true, 2 * limits.mostFramesBeforeLogin},
  };
  presence.Register(81, kLoopback);
  for (const auto& test : cases) {
    RawClient raw(kLoopback, server->Port());
    if (test.loggedIn) {
      net::Object login;
      login.PutText("zone", CricketZone::kName);
      login.PutText("user", "81");
      raw.Send(net::Message::Login, login);
      ASSERT_EQ(raw.Receive()->first, net::Message::LoginDone) << test.what;
    }
    std::string frames;
    for (uint32_t i = 0; i < test.frames; ++i) frames += net::EncodeFrame(net::Message::Extension, test.body);
    raw.SendBytes(frames);
    uint32_t answers = 0;
    while (answers < test.frames && raw.Receive()) ++answers;
    EXPECT_EQ(answers, test.answers) << test.what;
    EXPECT_EQ(raw.ClosedByServer(200ms), answers < test.frames) << test.what;
  }
}

// A player whose link reads 146 KiB/s is sent long messages and chat lines as fast as three others may send them,
// while his opponent's frames come 13 a second: those reach him in order and on time, and of the rest no more than
// his own budget for them.
TEST_F(GameServerTest, MessagesAimedAtAPlayerLeaveHisMatchOnTime) {
  constexpr int32_t kVictim = 121, kOpponent = 122, kFirstAttacker = 123, kAttackers = 3;
  for (int32_t id = kVictim; id < kFirstAttacker + kAttackers; ++id) presence.Register(id, kLoopback);
  Player opponent;
  Enter(opponent, kOpponent);
  std::vector<std::unique_ptr<Player>> attackers;
  for (int i = 0; i < kAttackers; ++i) Enter(*attackers.emplace_back(std::make_unique<Player>()), kFirstAttacker + i);
  RawClient victim(kLoopback, server->Port(), 16 * 1024);
  net::Object login, join, reply;
  login.PutText("zone", CricketZone::kName);
  login.PutText("user", std::to_string(kVictim));
  join.PutText("room", CricketZone::kRoom);
  reply.PutInt("to", kOpponent);
  reply.PutText("text", "ASK#0#1");
  victim.Send(net::Message::Login, login);
  victim.Send(net::Message::JoinRoom, join);
  for (auto frame = victim.Receive(); frame && frame->first != net::Message::RoomJoined; frame = victim.Receive()) {
  }
  victim.Send(net::Message::PrivateMessage, reply);

  const auto start = std::chrono::steady_clock::now();
  const auto micros = [start] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  };
  std::atomic<bool> done = false;
  // The victim's link: 1,460 bytes each 10 ms.
  std::vector<int64_t> delays;
  std::vector<std::string> fromOpponent;
  size_t otherBytes = 0;
  std::thread reader([&] {
    std::string held;
    std::array<char, 1460> chunk{};
    victim.Socket().non_blocking(true);
    while (!done) {
      std::this_thread::sleep_for(10ms);
      std::error_code error;
      held.append(chunk.data(), victim.Socket().read_some(asio::buffer(chunk), error));
      while (held.size() >= net::kHeaderBytes && held.size() >= net::kHeaderBytes + net::PayloadLength(held.data())) {
        const size_t length = net::PayloadLength(held.data());
        const auto frame = net::DecodePayload(std::string_view(held).substr(net::kHeaderBytes, length));
        held.erase(0, net::kHeaderBytes + length);
        if (!frame || frame->first != net::Message::MessageFrom) continue;
        const std::string text = frame->second.GetText("text").value_or("");
        if (frame->second.GetInt("from") == kOpponent) {
          fromOpponent.push_back(text.substr(0, text.find(' ')));
          delays.push_back(micros() - std::stoll(text.substr(text.find(' ') + 1)));
        } else {
          otherBytes += text.size();
        }
      }
    }
  });
  std::vector<std::thread> flooders;
  for (int i = 0; i < kAttackers; ++i) {
    flooders.emplace_back([&, i] {
      const std::string longText(60'000, 'x'), chat = "PMSG#0_1_hello_0.00";
      // Within the sender's limits: 512 KiB and 100 frames a second.
      for (int sent = 0; !done; ++sent) {
        attackers[i]->client.SendPrivateMessage(kVictim, sent % 10 == 0 ? longText : chat);
        std::this_thread::sleep_for(sent % 10 == 0 ? 120ms : 12ms);
      }
    });
  }
  constexpr int kFrames = 40;
  for (int i = 0; i < kFrames; ++i) {
    opponent.client.SendPrivateMessage(kVictim, fmt::format("{} {}", i, micros()));
    std::this_thread::sleep_until(start + std::chrono::microseconds(77'000 * (i + 1)));
  }
  std::this_thread::sleep_for(500ms);
  const double seconds = static_cast<double>(micros()) / 1e6;
  done = true;
  for (std::thread& flooder : flooders) flooder.join();
  reader.join();

  std::vector<std::string> expected;
  for (int i = 0; i < kFrames; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(fromOpponent, expected);
  ASSERT_FALSE(delays.empty());
  // Without a budget for the rest, the frames came seconds late behind the long messages.
  EXPECT_LT(*std::ranges::max_element(delays), 250'000) << "microseconds";
  const MailLimits mail;
  EXPECT_LE(static_cast<double>(otherBytes), mail.chatBurstBytes + mail.chatBytesPerSecond * seconds);
}

class RoomyGameServerTest : public GameServerTest {
 protected:
  RoomyGameServerTest()
      : GameServerTest({.framesPerSecond = 1e4,
                        .frameBurst = 1e4,
                        .bytesPerSecond = 1e9,
                        .byteBurst = 1e9,
                        .mostQueuedBytes = 64 * 1024 * 1024,
                        .bytesPerSecondPerAddress = 1e9,
                        .framesPerSecondPerAddress = 1e6},
                       {.mostMatchFrameBytes = 1 << 20, .chatBytesPerSecond = 1e9, .chatBurstBytes = 1e9}) {}
};

// Frames to a client that reads slowly go to its socket as far as it takes them and wait for the rest: each arrives
// whole and in order, however the socket split it, with the small ones sent between the large.
TEST_F(RoomyGameServerTest, FramesToASlowReaderArriveWholeAndInOrder) {
  presence.Register(71, kLoopback);
  presence.Register(72, kLoopback);
  Player sender;
  Enter(sender, 71);
  RawClient reader(kLoopback, server->Port(), 4096);
  net::Object login, join;
  login.PutText("zone", CricketZone::kName);
  login.PutText("user", "72");
  join.PutText("room", CricketZone::kRoom);
  reader.Send(net::Message::Login, login);
  reader.Send(net::Message::JoinRoom, join);
  for (auto frame = reader.Receive(); frame && frame->first != net::Message::RoomJoined; frame = reader.Receive()) {
  }
  net::Object hello;
  hello.PutInt("to", 71);
  hello.PutText("text", "hello");
  reader.Send(net::Message::PrivateMessage, hello);
  ASSERT_TRUE(sender.WaitFor(Type::PrivateMessage));

  // Far more than the system holds for a connection on its way out: 10 MB.
  std::vector<std::string> texts;
  for (int i = 0; i < 720; ++i)
    texts.push_back(i % 3 == 2 ? fmt::format("small {}", i) : fmt::format("{:{}}{}", "", 20'000 + 7 * i, i));
  for (const std::string& text : texts) sender.client.SendPrivateMessage(72, text);
  std::vector<std::string> got;
  while (got.size() < texts.size()) {
    const auto frame = reader.Receive();
    ASSERT_TRUE(frame) << "after " << got.size() << " frames";
    if (frame->first == net::Message::MessageFrom) got.push_back(frame->second.GetText("text").value_or(""));
  }
  EXPECT_EQ(got, texts);
}

class CrowdedGameServerTest : public GameServerTest {
 protected:
  CrowdedGameServerTest()
      : GameServerTest({.framesPerSecond = 1e4,
                        .frameBurst = 1e4,
                        .bytesPerSecond = 1e9,
                        .byteBurst = 1e9,
                        .mostQueuedBytes = 64 * 1024 * 1024,
                        .mostQueuedBytesInAll = 2 * 1024 * 1024,
                        .mostQueuedBytesWhenFull = 256 * 1024,
                        .bytesPerSecondPerAddress = 1e9,
                        .framesPerSecondPerAddress = 1e6},
                       {.mostMatchFrameBytes = 1 << 20}) {}
};

// Clients that never read are each sent less than a connection may hold, but together more than the server holds
// for all, past the 4 MiB that the system may take for each: they are dropped, what they held is given back, and one
// who reads gets every frame.
TEST_F(CrowdedGameServerTest, ClientsThatNeverReadCannotTakeTheServersMemoryTogether) {
  constexpr int kSilent = 8, kFrames = 140;
  presence.Register(90, kLoopback);
  presence.Register(91, kLoopback);
  Player sender, reader;
  Enter(sender, 90);
  Enter(reader, 91);
  std::vector<std::unique_ptr<RawClient>> silent;
  net::Object join;
  join.PutText("room", CricketZone::kRoom);
  for (int i = 0; i < kSilent; ++i) {
    presence.Register(100 + i, kLoopback);
    silent.push_back(std::make_unique<RawClient>(kLoopback, server->Port(), 4096));
    net::Object login;
    login.PutText("zone", CricketZone::kName);
    login.PutText("user", std::to_string(100 + i));
    silent.back()->Send(net::Message::Login, login);
    silent.back()->Send(net::Message::JoinRoom, join);
    // A correspondent of the sender's, whose frames the sender's match would be.
    net::Object hello;
    hello.PutInt("to", 90);
    hello.PutText("text", "hello");
    silent.back()->Send(net::Message::PrivateMessage, hello);
  }
  std::this_thread::sleep_for(200ms);  // all in the room

  const std::string text(60'000, 'c');
  size_t mostQueued = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < kSilent; ++i) sender.client.SendPrivateMessage(100 + i, text);
    sender.client.SendPrivateMessage(91, std::to_string(frame));
    std::this_thread::sleep_for(2ms);
    mostQueued = std::max(mostQueued, server->QueuedBytes());
  }
  // Only the two who read are left.
  for (const auto giveUp = std::chrono::steady_clock::now() + 3s;
       server->Connections() > 2 && std::chrono::steady_clock::now() < giveUp;)
    std::this_thread::sleep_for(5ms);
  EXPECT_EQ(server->Connections(), 2u);
  // The bound, and the frames of a few that crossed it at once.
  EXPECT_LT(mostQueued, 2 * 1024 * 1024 + kSilent * 256 * 1024 + kSilent * text.size());
  ASSERT_TRUE(reader.WaitFor([](const net::Event& event) { return event.text == std::to_string(kFrames - 1); }));
  EXPECT_EQ(reader.MessagesFrom(90).size(), size_t{kFrames});
  EXPECT_FALSE(sender.WaitFor(Type::ConnectionLost, 0ms));
  const auto giveUp = std::chrono::steady_clock::now() + 2s;
  while (server->QueuedBytes() > 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(server->QueuedBytes(), 0u);
}

class LimitedGameServerTest : public GameServerTest {
 protected:
  LimitedGameServerTest()
      : GameServerTest({.mostFrameBytes = 256,
                        .framesPerSecond = 10,
                        .frameBurst = 20,
                        .bytesPerSecond = 1e6,
                        .byteBurst = 1e6,
                        .mostSecondsPerFrame = 0.3}) {}
};

TEST_F(LimitedGameServerTest, AConnectionThatSendsTooMuchIsClosed) {
  presence.Register(71, kLoopback);
  presence.Register(72, kLoopback);
  Player flooder, bigSender, listener;
  Enter(listener, 72);
  Enter(flooder, 71);
  for (int i = 0; i < 30; ++i) flooder.client.SendPrivateMessage(72, "x");
  ASSERT_TRUE(flooder.WaitFor(Type::ConnectionLost));
  EXPECT_LE(listener.MessagesFrom(71).size(), 20u);

  RawClient raw(kLoopback, server->Port());
  raw.SendBytes(std::string("\0\0\1\1", 4) + std::string(257, '\0'));
  EXPECT_FALSE(raw.Receive());
  RawClient garbled(kLoopback, server->Port());
  garbled.SendBytes(std::string("\0\0\0\2\1\1", 6));
  EXPECT_FALSE(garbled.Receive());
}

// A frame begun must come whole within its time, whether its sender stops halfway or trickles it; one that does is
// answered as ever.
TEST_F(LimitedGameServerTest, AFrameThatDoesNotComeWholeInTimeIsCutOff) {
  net::Object ping;
  ping.PutText("command", CricketZone::kPing);
  const std::string frame = net::EncodeFrame(net::Message::Extension, ping);
  const struct {
    const char* what;
    size_t sent;    // bytes of the frame sent at once
    bool trickles;  // then two more, 50 ms apart, and the rest
    bool answered;
  } cases[] = {
      {"whole at once", frame.size(), false, true},
      {"the rest soon after", 3, true, true},
      {"stopped halfway", frame.size() / 2, false, false},
      {"the header alone", net::kHeaderBytes, false, false},
  };
  for (const auto& test : cases) {
    RawClient raw(kLoopback, server->Port());
    raw.SendBytes(frame.substr(0, test.sent));
    if (test.trickles) {
      for (size_t i = 0; i < 2; ++i) {
        std::this_thread::sleep_for(50ms);
        raw.SendBytes(frame.substr(test.sent + i, 1));
      }
      raw.SendBytes(frame.substr(test.sent + 2));
    }
    if (test.answered) {
      EXPECT_TRUE(raw.Receive()) << test.what;
    } else {
      EXPECT_TRUE(raw.ClosedByServer()) << test.what;
    }
  }
  // Trickled past its time, even by a client that never stops sending.
  RawClient trickler(kLoopback, server->Port());
  std::error_code error;
  for (size_t i = 0; i < frame.size() && !error; ++i) {
    std::this_thread::sleep_for(100ms);
    asio::write(trickler.Socket(), asio::buffer(frame.substr(i, 1)), error);
  }
  EXPECT_TRUE(trickler.ClosedByServer());
}

class CappedGameServerTest : public GameServerTest {
 protected:
  CappedGameServerTest() : GameServerTest({.secondsToLogIn = 3}, {}, [](size_t) { return 3; }) {}
};

// Connections that never log in cannot keep a player out: past the cap a newcomer takes the place of the oldest of them
// once it has had a while to log in, and each is let go at its time; a quiet player who logged in is kept.
TEST_F(CappedGameServerTest, ConnectionsThatNeverLogInGiveWayToPlayers) {
  presence.Register(81, kLoopback);
  presence.Register(82, kLoopback);
  presence.Register(83, kLoopback);
  Player first, second;
  Enter(first, 81);
  const auto idleSince = std::chrono::steady_clock::now();
  RawClient older(kLoopback, server->Port()), newer(kLoopback, server->Port());
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server->Connections(), 3U);

  RawClient tooSoon(kLoopback, server->Port());
  EXPECT_TRUE(tooSoon.ClosedByServer(1s)) << "the others are still new";

  std::this_thread::sleep_until(idleSince + 2100ms);
  Enter(second, 82);
  EXPECT_TRUE(older.ClosedByServer(1s)) << "the oldest that never logged in gives way";
  EXPECT_FALSE(newer.ClosedByServer(100ms));
  EXPECT_TRUE(newer.ClosedByServer(2s)) << "let go at its time";
  EXPECT_FALSE(first.WaitFor(Type::ConnectionLost, 300ms)) << "quiet, but logged in";
  EXPECT_EQ(server->Connections(), 2U);

  // With every place held by a player, a newcomer is refused.
  Player third;
  Enter(third, 83);
  RawClient fourth(kLoopback, server->Port());
  EXPECT_TRUE(fourth.ClosedByServer(1s));
  EXPECT_FALSE(third.WaitFor(Type::ConnectionLost, 100ms));
}

class ShareOfAnAddressTest : public GameServerTest {
 protected:
  ShareOfAnAddressTest()
      : GameServerTest({.bytesPerSecondPerAddress = 64 * 1024, .bytesPerSecondPerConnection = 8 * 1024}) {}
};

// However many connections one address opens, the server reads from all of them together only its share, while
// each keeps within its own limits; a connection of another address is read at once.
TEST_F(ShareOfAnAddressTest, ManyConnectionsOfOneAddressAreReadOnlyAsFastAsItsShare) {
  constexpr const char* kHog = "127.0.0.2";
  net::Object ping;
  ping.PutText("command", CricketZone::kPing);
  ping.PutText("padding", std::string(1000, 'p'));
  std::string pings;
  for (int i = 0; i < 300; ++i) pings += net::EncodeFrame(net::Message::Extension, ping);
  const size_t frameBytes = pings.size() / 300;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < 5; ++i) {
    const bool hog = i < 4;
    presence.Register(70 + i, hog ? kHog : kLoopback);
    clients.push_back(std::make_unique<RawClient>(hog ? kHog : kLoopback, server->Port()));
    net::Object login;
    login.PutText("zone", CricketZone::kName);
    login.PutText("user", std::to_string(70 + i));
    clients.back()->Send(net::Message::Login, login);
    ASSERT_EQ(clients.back()->Receive()->first, net::Message::LoginDone);
  }
  const auto since = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) clients[i]->SendBytes(pings);
  clients.back()->SendBytes(pings.substr(0, 40 * frameBytes));  // within its own address's burst
  // The answers that come within a second, each as small as a frame's header and a command.
  const auto answered = [&](RawClient& client) {
    size_t frames = 0;
    std::string bytes;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(since + 1s - std::chrono::steady_clock::now());
      pollfd polled{.fd = client.Socket().native_handle(), .events = POLLIN, .revents = 0};
      if (left.count() <= 0 || poll(&polled, 1, static_cast<int>(left.count())) != 1) break;
      char piece[65536];
      const ssize_t got = recv(client.Socket().native_handle(), piece, sizeof piece, MSG_DONTWAIT);
      if (got <= 0) break;
      bytes.append(piece, static_cast<size_t>(got));
      while (bytes.size() >= net::kHeaderBytes &&
             bytes.size() >= net::kHeaderBytes + net::PayloadLength(bytes.data())) {
        bytes.erase(0, net::kHeaderBytes + net::PayloadLength(bytes.data()));
        ++frames;
      }
    }
    return frames;
  };
  std::vector<size_t> answers(clients.size());
  std::vector<std::thread> readers;
  for (size_t i = 0; i < clients.size(); ++i) readers.emplace_back([&, i] { answers[i] = answered(*clients[i]); });
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(answers.back(), 40u) << "another address's, read at once";
  const size_t hogs = answers[0] + answers[1] + answers[2] + answers[3];
  // Its least burst (256 KiB) and a second of its share, and a read's worth for each connection that was under way;
  // but some.
  EXPECT_LE(hogs, (256 * 1024 + 64 * 1024 + 4 * 65536) / frameBytes) << "of 1,200";
  EXPECT_GE(hogs, 16u);
}

class FramesOfAnAddressTest : public GameServerTest {
 protected:
  FramesOfAnAddressTest() : GameServerTest({.framesPerSecondPerAddress = 100, .framesPerSecondPerConnection = 1}) {}
};

// The same of frames, however small: one address's connections, each within its own 100 frames a second, are read
// together only as often as its share.
TEST_F(FramesOfAnAddressTest, ManyConnectionsOfOneAddressSendOnlyItsShareOfFrames) {
  constexpr const char* kHog = "127.0.0.2";
  net::Object ping;
  ping.PutText("command", CricketZone::kPing);
  std::string pings;
  for (int i = 0; i < 30; ++i) pings += net::EncodeFrame(net::Message::Extension, ping);
  std::vector<std::unique_ptr<RawClient>> hog;
  for (int i = 0; i < 4; ++i) {
    presence.Register(80 + i, kHog);
    hog.push_back(std::make_unique<RawClient>(kHog, server->Port()));
    net::Object login;
    login.PutText("zone", CricketZone::kName);
    login.PutText("user", std::to_string(80 + i));
    hog.back()->Send(net::Message::Login, login);
    ASSERT_EQ(hog.back()->Receive()->first, net::Message::LoginDone);
  }
  std::atomic<int> answered = 0;
  std::vector<std::thread> readers;
  const auto until = std::chrono::steady_clock::now() + 1200ms;
  for (auto& client : hog)
    readers.emplace_back([&, raw = client.get()] {
      pollfd polled{.fd = raw->Socket().native_handle(), .events = POLLIN, .revents = 0};
      for (auto next = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() < until;) {
        if (std::chrono::steady_clock::now() >= next && next < until - 200ms) {
          raw->SendBytes(pings);  // 300 a second
          next += 100ms;
        }
        if (poll(&polled, 1, 5) == 1) {
          if (!raw->Receive()) return;
          ++answered;
        }
      }
    });
  for (std::thread& reader : readers) reader.join();
  // Of 1,080: its least burst (400) and a second of its share, with a little to spare.
  EXPECT_LE(answered.load(), 560);
  EXPECT_GE(answered.load(), 100);
}

class SharedGameServerTest : public GameServerTest {
 protected:
  SharedGameServerTest() : GameServerTest({.secondsToLogIn = 3}, {}, [](size_t) { return 4; }) {}
};

// One address that holds the port cannot keep a player of another out, however new its connections: a newcomer takes
// the place of one of the address that holds the most, one that has not logged in before a player, the oldest first.
// Once the newcomer's address would hold as many, nobody gives way.
TEST_F(SharedGameServerTest, AnAddressThatHoldsThePortGivesWayToAnotherOne) {
  constexpr const char* kHog = "127.0.0.2";
  presence.Register(91, kHog);
  presence.Register(92, kLoopback);
  presence.Register(93, kLoopback);
  RawClient hogsPlayer(kHog, server->Port());
  net::Object login;
  login.PutText("zone", CricketZone::kName);
  login.PutText("user", "91");
  hogsPlayer.Send(net::Message::Login, login);
  ASSERT_EQ(hogsPlayer.Receive()->first, net::Message::LoginDone);
  RawClient oldest(kHog, server->Port()), older(kHog, server->Port()), newest(kHog, server->Port());
  std::this_thread::sleep_for(100ms);
  ASSERT_EQ(server->Connections(), 4U);

  Player first, second;
  Enter(first, 92);
  EXPECT_TRUE(oldest.ClosedByServer(1s)) << "not logged in, though new";
  Enter(second, 93);
  EXPECT_TRUE(older.ClosedByServer(1s));
  EXPECT_FALSE(newest.ClosedByServer(100ms));
  EXPECT_FALSE(hogsPlayer.ClosedByServer(100ms));
  EXPECT_EQ(server->Connections(), 4U);

  RawClient third(kLoopback, server->Port());
  EXPECT_TRUE(third.ClosedByServer(1s)) << "two and two";
  EXPECT_FALSE(newest.ClosedByServer(100ms));
  EXPECT_FALSE(first.WaitFor(Type::ConnectionLost, 100ms));
  EXPECT_FALSE(second.WaitFor(Type::ConnectionLost, 100ms));
}

TEST(GameClientTest, OnASimulatedClockPollWaitsForTheAnswers) {
  LocalPresence presence;
  LocalRelay relay;
  std::vector<std::unique_ptr<Zone>> zones;
  zones.push_back(std::make_unique<CricketZone>(presence, relay));
  GameServer server(std::move(zones));
  ASSERT_TRUE(server.Start(kLoopback, 0));
  presence.Register(81, kLoopback);

  net::GameClient client;
  client.Connect(kLoopback, server.Port());
  EXPECT_TRUE(client.IsConnecting());
  client.Login("81", "", CricketZone::kName);
  client.JoinRoom(CricketZone::kRoom);
  client.SendExtension(CricketZone::kPing, {});
  net::Poll(true);
  std::vector<Type> types;
  for (const net::Event& event : client.TakeEvents()) types.push_back(event.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::Connection, Type::Login, Type::RoomJoin, Type::ExtensionResponse}));
  EXPECT_TRUE(client.IsConnected());
  client.InitUdp();
  EXPECT_TRUE(client.TakeEvents().at(0).success);

  // A connection that cannot be made says so, once, and leaves the client idle.
  net::GameClient nowhere;
  nowhere.Connect(kLoopback, 1);
  net::Poll(true);
  const std::vector<net::Event> events = nowhere.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].success);
  EXPECT_FALSE(nowhere.IsConnected() || nowhere.IsConnecting());
  nowhere.Disconnect();
  EXPECT_TRUE(nowhere.TakeEvents().empty());
}

// A main loop that waits for the answer to a join is handed the users it may play with it, never a frame later.
TEST(GameClientTest, AJoinIsHandedOutTogetherWithTheUsersAlreadyInTheRoom) {
  constexpr int kOthers = 40;
  LocalPresence presence;
  LocalRelay relay;
  std::vector<std::unique_ptr<Zone>> zones;
  zones.push_back(std::make_unique<CricketZone>(presence, relay, MailLimits{}, [](int32_t id) {
    std::vector<int32_t> all;
    for (int32_t other = 1; other <= kOthers + 1; ++other) all.push_back(other);
    return id == 1 ? all : std::vector<int32_t>{1};
  }));
  GameServer server(std::move(zones));
  ASSERT_TRUE(server.Start(kLoopback, 0));
  std::vector<std::unique_ptr<net::GameClient>> others;
  for (int32_t id = 1; id <= kOthers + 1; ++id) presence.Register(id, kLoopback);
  for (int32_t id = 2; id <= kOthers + 1; ++id) {
    others.push_back(std::make_unique<net::GameClient>());
    others.back()->Connect(kLoopback, server.Port());
    others.back()->Login(std::to_string(id), "", CricketZone::kName);
    others.back()->JoinRoom(CricketZone::kRoom);
  }
  net::Poll(true);

  net::GameClient client;
  client.Connect(kLoopback, server.Port());
  client.Login("1", "", CricketZone::kName);
  net::Poll(true);
  client.TakeEvents();
  for (int join = 0; join < 30; ++join) {
    client.JoinRoom(CricketZone::kRoom);
    net::Poll(true);
    const std::vector<net::Event> events = client.TakeEvents();
    ASSERT_EQ(events.size(), 1u + kOthers) << "join " << join;
    EXPECT_EQ(events[0].type, Type::RoomJoin);
    EXPECT_TRUE(client.FindUser(std::to_string(kOthers + 1))) << "join " << join;
  }
}

// Whatever a relay's callbacks use may go once their connection is detached: a delivery that was under way is waited
// for, whether it is a message or a room's notice, and one of an earlier connection of the same user too.
TEST(LocalRelayTest, DetachWaitsForTheCallbacksUnderWay) {
  struct Case {
    const char* what;
    bool hears;           ///< A room's notice, not a message.
    bool takenOverFirst;  ///< A later connection of the user took over while the delivery ran.
  };
  for (const Case& test : {Case{"message", false, false}, Case{"notice", true, false},
                           Case{"message to a connection taken over", false, true}}) {
    LocalRelay relay;
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> running = false;
    const auto hold = [&] {
      running = true;
      entered.set_value();
      released.wait();
      running = false;
    };
    relay.Attach(
        7, 1, [&](int32_t, const std::string&, const std::string&) { hold(); },
        [&](const std::string&, const Relay::Member&, bool) { hold(); });
    std::thread delivering([&] {
      if (test.hears) {
        relay.Tell(7, "Game", {5, "Five"}, true);
      } else {
        relay.Send(5, "Five", 7, "hello");
      }
    });
    entered.get_future().wait();
    uint64_t detaching = 1;
    if (test.takenOverFirst) {
      relay.Attach(7, 2, [](int32_t, const std::string&, const std::string&) {});
      detaching = 2;
    }
    std::atomic<bool> detached = false;
    std::thread detach([&] {
      relay.Detach(7, detaching);
      detached = true;
      EXPECT_FALSE(running) << test.what;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(detached) << test.what;
    release.set_value();
    detach.join();
    delivering.join();
    EXPECT_TRUE(detached) << test.what;
    EXPECT_FALSE(relay.Send(5, "Five", 7, "again")) << test.what;
  }
}

// A callback that detaches its own connection does not wait for itself.
TEST(LocalRelayTest, ACallbackMayDetachItsOwnConnection) {
  LocalRelay relay;
  int heard = 0;
  relay.Attach(7, 1, [&](int32_t, const std::string&, const std::string&) {
    ++heard;
    relay.Detach(7, 1);
  });
  EXPECT_TRUE(relay.Send(5, "Five", 7, "hello"));
  EXPECT_FALSE(relay.Send(5, "Five", 7, "again"));
  EXPECT_EQ(heard, 1);
}

// The relay may outlive the game server and go on delivering, as one between processes does from its own thread:
// the server's end waits for the deliveries into its zone, and nothing reaches the zone after.
TEST(LocalRelayTest, AGameServerEndsWhileTheRelayDeliversIntoItsZone) {
  LocalPresence presence;
  LocalRelay relay;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::unique_ptr<Zone>> zones;
    zones.push_back(std::make_unique<CricketZone>(presence, relay));
    auto server = std::make_unique<GameServer>(std::move(zones));
    ASSERT_TRUE(server->Start(kLoopback, 0));
    presence.Register(91, kLoopback);
    Player player;
    player.client.Connect(kLoopback, server->Port());
    player.client.Login("91", "", CricketZone::kName);
    player.client.JoinRoom(CricketZone::kRoom);
    ASSERT_TRUE(player.WaitFor(Type::RoomJoin)) << round;
    std::atomic<bool> stop = false;
    std::atomic<int> delivered = 0;
    std::vector<std::thread> senders;
    for (int i = 0; i < 3; ++i)
      senders.emplace_back([&] {
        while (!stop) delivered += relay.Send(92, "92", 91, "frame") ? 1 : 0;
      });
    while (delivered < 100) std::this_thread::yield();
    server.reset();
    EXPECT_FALSE(relay.Send(92, "92", 91, "after the end")) << round;
    stop = true;
    for (std::thread& sender : senders) sender.join();
  }
}

// The shares of a worker take turns: a client with a hundred jobs waiting holds up another's next one by one job,
// and the jobs of each share keep their order.
TEST(WorkerTest, SharesTakeTurnsAndEachKeepsItsOrder) {
  Worker worker;
  std::mutex mutex;
  std::vector<std::string> ran;
  const auto record = [&](std::string name) {
    return [&, name] {
      const std::lock_guard lock(mutex);
      ran.push_back(name);
    };
  };
  std::promise<void> started, release;
  worker.Post("a", [&] {
    started.set_value();
    release.get_future().wait();
    record("a0")();
  });
  started.get_future().wait();
  for (int i = 1; i < 100; ++i) worker.Post("a", record("a" + std::to_string(i)));
  worker.Post("b", record("b0"));
  worker.Post("b", record("b1"));
  worker.Post("c", record("c0"));
  release.set_value();
  for (const auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
    {
      const std::lock_guard lock(mutex);
      if (ran.size() == 103) break;
    }
    std::this_thread::sleep_for(1ms);
  }
  std::vector<std::string> expected = {"a0", "a1", "b0", "c0", "a2", "b1"};
  for (int i = 3; i < 100; ++i) expected.push_back("a" + std::to_string(i));
  const std::lock_guard lock(mutex);
  EXPECT_EQ(ran, expected);
}

}  // namespace
}  // namespace taviq::server::game
