#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/game_link.h"
#include "server/companion_server.h"
#include "server/game/cricket_zone.h"
#include "server/game/game_server.h"
#include "server/matchmaking/match_making.h"
#include "server/matchmaking/redis_match_board.h"
#include "server/presence/redis_presence.h"
#include "server/redis/packed_fields.h"
#include "server/redis/redis_client.h"
#include "server/relay/redis_relay.h"
#include "server/store/store.h"
#include "support/local_redis.h"

// Several server processes that share presence, the match maker's board and the relay through one Redis; each
// "process" here is the set of objects that one taviq-server makes.
namespace taviq::server {
namespace {

using namespace std::chrono_literals;
using Answer = MatchMaking::Answer;
constexpr const char* kHome = "127.0.0.1";

struct Process {
  Process(const std::string& address, const std::string& name, Store& store)
      : client(redis::Client::Connect(address)),
        presence(*client, name),
        board(*client),
        rules(store, presence, board),
        relay(*client, presence) {}

  /// Its game server, on a free port, with the match maker telling its players whom they may play, as taviq-server's.
  int StartGame() {
    rules.OnMayPlay([this](int32_t to, int32_t about) { game::CricketZone::Introduce(relay, to, about); });
    std::vector<std::unique_ptr<game::Zone>> zones;
    zones.push_back(std::make_unique<game::CricketZone>(presence, relay, game::MailLimits{},
                                                        [this](int32_t id) { return rules.MayPlay(id); }));
    game = std::make_unique<game::GameServer>(std::move(zones));
    return game->Start(kHome, 0) ? game->Port() : 0;
  }

  int32_t Register(const std::string& device) {
    return rules.Register({.deviceId = device, .displayName = device, .socialId = "s" + device}, kHome);
  }

  std::unique_ptr<redis::Client> client;
  RedisPresence presence;
  RedisMatchBoard board;
  MatchMaking rules;
  RedisRelay relay;
  std::unique_ptr<game::GameServer> game;  ///< Last, so that it ends before what it uses.
};

/// A game client with the events it has been handed so far.
struct Player {
  using Type = net::Event::Type;

  /// Logs in as `id` at that port and joins the room.
  bool Enter(int port, int32_t id) {
    client.Connect(kHome, port);
    if (!WaitFor(Type::Connection)) return false;
    client.Login(std::to_string(id), "", game::CricketZone::kName);
    if (!WaitFor(Type::Login)) return false;
    client.JoinRoom(game::CricketZone::kRoom);
    return WaitFor(Type::RoomJoin).has_value();
  }
  /// Waits, in real time, for such an event after those already seen.
  std::optional<net::Event> WaitFor(Type type, std::chrono::milliseconds patience = 5s) {
    for (auto giveUp = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < giveUp;
         std::this_thread::sleep_for(2ms)) {
      for (net::Event& event : client.TakeEvents()) events.push_back(std::move(event));
      for (; seen < events.size(); ++seen)
        if (events[seen].type == type) return events[seen++];
    }
    return std::nullopt;
  }

  net::GameClient client;
  std::vector<net::Event> events;
  size_t seen = 0;
};

/// What reached one user through a relay.
struct Inbox {
  Relay::Deliver Deliver() {
    return [this](int32_t from, const std::string& name, const std::string& text) {
      const std::lock_guard lock(mutex);
      got.push_back({from, name, text});
    };
  }
  /// Waits, in real time, until so many have come, or `patience` is up.
  std::vector<std::tuple<int32_t, std::string, std::string>> Wait(size_t count,
                                                                  std::chrono::milliseconds patience = 5s) {
    for (auto giveUp = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < giveUp;) {
      {
        const std::lock_guard lock(mutex);
        if (got.size() >= count) return got;
      }
      std::this_thread::sleep_for(2ms);
    }
    const std::lock_guard lock(mutex);
    return got;
  }

  std::mutex mutex;
  std::vector<std::tuple<int32_t, std::string, std::string>> got;
};

/// A user attached to a relay as connection 1 until the end of the scope: the relay's listener may deliver to what the
/// test holds on its stack until then.
struct Attachment {
  Attachment(Relay& relay, int32_t id, Relay::Deliver deliver, Relay::Hear hear = {}) : relay(relay), id(id) {
    relay.Attach(id, 1, std::move(deliver), std::move(hear));
  }
  ~Attachment() { relay.Detach(id, 1); }
  Attachment(const Attachment&) = delete;

  Relay& relay;
  const int32_t id;
};

class RedisLiveTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(redis.Port(), 0); }

  LocalRedis redis;
  std::unique_ptr<Store> store = OpenSqliteStore("");  // the records' side, which is not under test here
  Process a{redis.Address(), "a", *store};
  Process b{redis.Address(), "b", *store};
};

TEST_F(RedisLiveTest, AUserOfOneProcessIsFoundInvitedAndPairedFromAnother) {
  const int32_t ana = a.Register("ana");
  const int32_t ben = b.Register("ben");
  EXPECT_TRUE(b.presence.IsIssuedTo(ana, kHome));
  ASSERT_EQ(b.rules.List(ben, std::nullopt).size(), 1u);
  EXPECT_EQ(b.rules.List(ben, std::nullopt)[0].id, ana);

  ASSERT_TRUE(b.rules.Invite(ben, ana));
  ASSERT_EQ(a.rules.InvitationsOf(ana).received.size(), 1u);
  EXPECT_EQ(a.rules.InvitationsOf(ana).received[0].displayName, "ben");
  EXPECT_EQ(a.rules.Respond(ana, ben, true), Answer::Done);
  EXPECT_EQ(b.rules.PartnerOf(ben), ana);

  // Each side's game-server connection is known to the other, and its end frees the pairing everywhere.
  a.presence.SetConnected(ana, true);
  EXPECT_TRUE(b.presence.IsConnected(ana));
  EXPECT_EQ(b.presence.ProcessOf(ana), "a");
  a.presence.SetConnected(ana, false);
  EXPECT_FALSE(b.presence.IsConnected(ana));
  EXPECT_FALSE(b.rules.PartnerOf(ben));
  // A login elsewhere takes the connection over, and the old process's end does not undo it.
  a.presence.SetConnected(ana, true);
  b.presence.SetConnected(ana, true);
  a.presence.SetConnected(ana, false);
  EXPECT_EQ(a.presence.ProcessOf(ana), "b");
}

// A poll reads and writes nothing: its process marks its pollers seen together, in a batch that every process then
// reads, and renews each one's issue once in a while. A logout before the batch is not undone by it.
TEST_F(RedisLiveTest, PollsMarkTheirCallersSeenInOneBatchOfTheirProcess) {
  auto client = redis::Client::Connect(redis.Address());
  RedisPresence batching(*client, "c", {}, RedisPresence::kRenewSeconds, 3600);  // writes only when told
  const int32_t ana = a.Register("ana"), ben = a.Register("ben"), cal = a.Register("cal");
  const std::string issued = RedisPresence::IssuedKey(ana);
  const auto silence = [&](int32_t id) {
    client->Command(
        {"ZADD", RedisPresence::kRecentKey, fmt::format("{:.3f}", b.presence.Now() - 100), std::to_string(id)});
  };
  for (const int32_t id : {ana, ben, cal}) silence(id);
  client->Command({"EXPIRE", issued, "60"});

  for (int i = 0; i < 20; ++i)
    for (const int32_t id : {ana, ben}) ASSERT_TRUE(a.board.Poll(batching, id, kHome)) << i;
  EXPECT_FALSE(a.board.Poll(batching, cal, "127.0.0.2")) << "not the address that it was issued to";
  batching.Forget(ben);  // he logs out before the batch goes
  EXPECT_GT(*b.presence.SecondsSinceSeen(ana), 90) << "nothing is written by the polls themselves";
  EXPECT_LT(client->Command({"TTL", issued}).integer, 61);

  ASSERT_TRUE(batching.WriteSeen());
  EXPECT_LT(*b.presence.SecondsSinceSeen(ana), 1);
  EXPECT_FALSE(b.presence.SecondsSinceSeen(ben));
  EXPECT_GT(*b.presence.SecondsSinceSeen(cal), 90);
  EXPECT_GT(client->Command({"TTL", issued}).integer, RedisPresence::kIssuedSeconds - 10);

  // Seen again by the next batch; its issue, renewed just now, waits for a later one.
  client->Command({"EXPIRE", issued, "60"});
  silence(ana);
  ASSERT_TRUE(a.board.Poll(batching, ana, kHome));
  ASSERT_TRUE(batching.WriteSeen());
  EXPECT_LT(*b.presence.SecondsSinceSeen(ana), 1);
  EXPECT_LT(client->Command({"TTL", issued}).integer, 61);
}

// A poll reads the presence of those its poller's invitations name together with the poller's own keys, as they were
// named at its last poll; whoever is named anew, or named no more, must still be judged by his own presence, whether
// the poll waits for its answer or is answered on an event loop.
TEST_F(RedisLiveTest, APollJudgesEachInvitationByItsOwnEndsPresenceAsTheInvitationsChange) {
  // An event loop on a thread of its own, as a web server's connection thread is.
  struct Loop {
    Loop() : thread([this] { context.run(); }) {}
    ~Loop() {
      context.stop();
      thread.join();
    }
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> working = asio::make_work_guard(context);
    std::thread thread;
  } loop;
  asio::io_context& context = loop.context;
  const auto onTheLoop = [&](int32_t id, const std::string& address) {
    std::promise<MatchMaking::LaterRead> answered;
    asio::post(context, [&] {
      a.board.Poll(context, a.presence, id, address, [&](MatchMaking::LaterRead read) { answered.set_value(read); });
    });
    return answered.get_future().get();
  };
  using Shown = std::vector<std::pair<int32_t, std::string>>;
  const auto shown = [](const std::vector<MatchMaking::InvitationEntry>& entries) {
    Shown of;
    for (const auto& entry : entries) of.emplace_back(entry.otherId, entry.displayName);
    return of;
  };
  const auto silence = [&](int32_t id) {
    a.client->Command(
        {"ZADD", RedisPresence::kRecentKey, fmt::format("{:.3f}", a.presence.Now() - 100), std::to_string(id)});
  };
  const int32_t ana = a.Register("ana"), ben = b.Register("ben"), cal = b.Register("cal"), dev = a.Register("dev"),
                eve = b.Register("eve");
  struct Step {
    const char* what;
    std::function<void()> change;
    Shown received, sent;
  };
  const Step steps[] = {
      {"nobody named", [] {}, {}, {}},
      {"two from the other process, one gone quiet",
       [&] {
         ASSERT_TRUE(b.rules.Invite(ben, ana));
         ASSERT_TRUE(b.rules.Invite(cal, ana));
         silence(cal);
       },
       {{ben, "ben"}},
       {}},
      {"the quiet one back, the other quiet, and one named anew",
       [&] {
         b.presence.Seen(cal);
         silence(ben);
         ASSERT_TRUE(a.rules.Invite(dev, ana));
       },
       {{cal, "cal"}, {dev, "dev"}},
       {}},
      {"one withdrawn and one sent, to one who is connected though quiet",
       [&] {
         b.rules.ClearSent(cal);
         ASSERT_TRUE(a.rules.Invite(ana, eve));
         b.presence.SetConnected(eve, true);
         silence(eve);
       },
       {{dev, "dev"}},
       {{eve, "eve"}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    for (const bool waiting : {true, false}) {
      SCOPED_TRACE(waiting ? "waiting" : "on the loop");
      std::optional<MatchMaking::PollRead> read;
      if (waiting) {
        read = a.board.Poll(a.presence, ana, kHome);
      } else {
        const MatchMaking::LaterRead later = onTheLoop(ana, kHome);
        ASSERT_TRUE(later.reached);
        read = later.read;
      }
      ASSERT_TRUE(read);
      const MatchMaking::Invitations polled = a.rules.Shown(ana, *read), asked = a.rules.InvitationsOf(ana);
      EXPECT_EQ(shown(polled.received), step.received);
      EXPECT_EQ(shown(polled.sent), step.sent);
      EXPECT_EQ(shown(asked.received), step.received) << "as presence and the board asked in turn say";
      EXPECT_EQ(shown(asked.sent), step.sent);
    }
  }
  EXPECT_FALSE(a.board.Poll(a.presence, ana, "127.0.0.2")) << "not the address that it was issued to";
  const MatchMaking::LaterRead stranger = onTheLoop(ana, "127.0.0.2");
  EXPECT_TRUE(stranger.reached);
  EXPECT_FALSE(stranger.read);
}

TEST_F(RedisLiveTest, AcceptsRacingInTwoProcessesMakeOnePairing) {
  const int32_t ana = a.Register("ana"), ben = a.Register("ben"), cal = b.Register("cal");
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(a.rules.Invite(ben, ana));
    ASSERT_TRUE(b.rules.Invite(cal, ana));
    Answer first, second;
    std::atomic<int> ready = 0;
    const auto respond = [&](Process& process, int32_t client, Answer& answer) {
      for (++ready; ready < 2;) std::this_thread::yield();
      answer = process.rules.Respond(ana, client, true);
    };
    std::thread one(respond, std::ref(a), ben, std::ref(first)), two(respond, std::ref(b), cal, std::ref(second));
    one.join();
    two.join();
    ASSERT_EQ((first == Answer::Done) + (second == Answer::Done), 1) << "round " << round;
    const int32_t partner = first == Answer::Done ? ben : cal, other = partner == ben ? cal : ben;
    EXPECT_EQ(b.rules.PartnerOf(ana), partner);
    EXPECT_EQ(a.rules.PartnerOf(partner), ana);
    EXPECT_FALSE(a.rules.PartnerOf(other));
    a.rules.ClearSent(ana);
  }
}

/// No lock: a change that another process's change cuts into runs again on what that one wrote, and one that dies
/// halfway leaves nothing behind and holds nobody up.
TEST_F(RedisLiveTest, ChangesOfTheSameUsersInTwoProcessesTakeTurnsWithoutALock) {
  const int32_t ana = a.Register("ana"), ben = b.Register("ben");
  int runs = 0;
  a.board.Apply([&](MatchBoard::Users& users) {
    MatchUser& user = users[ana];
    if (runs++ == 0) {
      ASSERT_TRUE(b.rules.Invite(ben, ana));  // written between this change's reading and its writing
    }
    user.profile->displayName = "Ana again";
  });
  EXPECT_EQ(runs, 2);
  const MatchUser now = b.board.Read(ana);
  EXPECT_EQ(now.profile->displayName, "Ana again");
  EXPECT_EQ(now.received.count(ben), 1u);

  EXPECT_THROW(a.board.Apply([&](MatchBoard::Users& users) {
    users[ana].partner = ben;
    users[ben].partner = ana;
    throw std::runtime_error("the process dies here");
  }),
               std::runtime_error);
  EXPECT_FALSE(b.rules.PartnerOf(ana));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(b.rules.Respond(ana, ben, true), Answer::Done);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 100ms);
  EXPECT_EQ(a.rules.PartnerOf(ben), ana);
}

/// With a Redis of its own for the players, a server keeps there all that lives as long as a match, and only the
/// records in the Redis that syncs every write.
TEST(LiveRedisTest, ThePlayersGoToTheLiveRedisAndTheRecordsStayInTheOther) {
  LocalRedis records, live;
  ASSERT_NE(live.Port(), 0);
  {
    CompanionServer server({.webPort = 0, .gamePort = 0, .redis = records.Address(), .liveRedis = live.Address()});
    ASSERT_TRUE(server.Start());
    httplib::Client web(kHome, server.WebPort());
    const auto answer =
        web.Post("/matchmaking/RegisterUser", httplib::Params{{"uniqueId", "ana"}, {"displayName", "Ana"}});
    ASSERT_TRUE(answer && answer->status == 200);
    const auto other = web.Post("/matchmaking/RegisterUser", httplib::Params{{"uniqueId", "ben"}});
    ASSERT_TRUE(other && other->status == 200);
    ASSERT_EQ(web.Get("/matchmaking/JoinGame?userId=2&&hostUserId=1")->body, R"({"success":true})");
  }
  const auto keys = [](const LocalRedis& redis) {
    std::set<std::string> names;
    for (const redis::Reply& key : redis::Client::Connect(redis.Address())->Command({"KEYS", "*"}).items)
      names.insert(key.text.substr(0, key.text.rfind(':')));
    return names;
  };
  const std::set<std::string> held = keys(live), kept = keys(records);
  EXPECT_TRUE(held.contains("taviq:issued") && held.contains("taviq:user") && held.contains("taviq")) << "recent";
  EXPECT_TRUE(kept.contains("rec:match"));
  EXPECT_TRUE(std::ranges::none_of(kept, [](const std::string& key) { return key.starts_with("taviq"); }));
  EXPECT_TRUE(std::ranges::none_of(held, [](const std::string& key) { return key.starts_with("rec:"); }));
}

TEST_F(RedisLiveTest, MessagesCrossBetweenProcessesInOrderWithTheirSender) {
  Inbox inbox;
  const Attachment attached(b.relay, 7, inbox.Deliver());
  b.presence.SetConnected(7, true);
  const std::string awkward("one\0two \r\n", 10);
  constexpr int kMessages = 200;
  for (int i = 0; i < kMessages; ++i) ASSERT_TRUE(a.relay.Send(5, "5 five", 7, i == 0 ? awkward : std::to_string(i)));
  const auto got = inbox.Wait(kMessages);
  ASSERT_EQ(got.size(), size_t{kMessages});
  EXPECT_EQ(got[0], std::make_tuple(5, std::string("5 five"), awkward));
  for (int i = 1; i < kMessages; ++i) EXPECT_EQ(std::get<2>(got[i]), std::to_string(i));

  // Nobody of that id anywhere, or a connection that went: nothing reaches anybody, and the sender, whose thread is
  // one of the game server's, waits for no answer of Redis's to learn it, not even while Redis stalls.
  EXPECT_TRUE(a.relay.Send(5, "5", 8, "to nobody"));
  EXPECT_TRUE(a.relay.Send(5, "5", 7, "last"));
  EXPECT_EQ(std::get<2>(inbox.Wait(kMessages + 1).back()), "last");
  redis.Pause();
  const auto sending = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) a.relay.Send(5, "5", 9000 + i, "to nobody");
  EXPECT_LT(std::chrono::steady_clock::now() - sending, 20ms);
  redis.Resume();
  b.relay.Detach(7, 1);
  b.presence.SetConnected(7, false);
  a.relay.Send(5, "5", 7, "gone");
  EXPECT_EQ(inbox.Wait(kMessages + 2, 500ms).size(), size_t{kMessages + 1});
}

/// How often Redis has published so far.
long long Publishes(redis::Client& client) {
  const std::string stats = client.Command({"INFO", "commandstats"}).text;
  const size_t at = stats.find("cmdstat_publish:calls=");
  return at == std::string::npos ? 0 : std::stoll(stats.substr(at + std::string("cmdstat_publish:calls=").size()));
}

// A burst from one process to players of two others crosses in a few messages, not one a frame, and each addressee
// has his in the order they were sent, a room's notice among them, and nobody's else.
TEST_F(RedisLiveTest, ABurstToSeveralProcessesCrossesInAFewMessagesEachInOrder) {
  Process c{redis.Address(), "c", *store};
  Inbox seven, eight;
  std::vector<std::string> sevenHeard;
  const Attachment onB(b.relay, 7, seven.Deliver(), [&](const std::string&, const Relay::Member& member, bool) {
    const std::lock_guard lock(seven.mutex);
    sevenHeard.push_back(fmt::format("after {}", seven.got.size()));
    EXPECT_EQ(member.id, 5);
  });
  const Attachment onC(c.relay, 8, eight.Deliver());
  b.presence.SetConnected(7, true);
  c.presence.SetConnected(8, true);
  const long long before = Publishes(*a.client);
  constexpr int kEach = 300;
  const auto sending = std::chrono::steady_clock::now();
  for (int i = 0; i < kEach; ++i) {
    a.relay.Forward(5, "5", 7, fmt::format("seven {}", i));
    a.relay.Forward(5, "5", 8, fmt::format("eight {}", i));
    a.relay.Forward(5, "5", 9, "to nobody");
    if (i == kEach / 2) a.relay.Tell(7, "Game", {5, "5"}, true);
  }
  const auto sent = std::chrono::steady_clock::now() - sending;
  for (auto [inbox, name] : {std::pair{&seven, "seven"}, std::pair{&eight, "eight"}}) {
    const auto got = inbox->Wait(kEach);
    ASSERT_EQ(got.size(), size_t{kEach}) << name;
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(got[i], std::make_tuple(5, std::string("5"), fmt::format("{} {}", name, i)));
  }
  {
    const std::lock_guard lock(seven.mutex);
    EXPECT_EQ(sevenHeard, std::vector<std::string>{fmt::format("after {}", kEach / 2 + 1)});
  }
  // A batch at most every kGather, each one message for each of the two processes, however many frames it holds.
  const long long batches = sent / RedisRelay::kGather + 2;
  EXPECT_LE(Publishes(*a.client) - before, 2 * batches);
  EXPECT_LT(2 * batches, kEach) << "the burst took too long to tell";

  // A process of the version before publishes each message alone, which is read as ever.
  a.client->Command({"PUBLISH", RedisRelay::ChannelOf("b"), EncodeRelayed({7, 6, "6", "one alone"})});
  EXPECT_EQ(seven.Wait(kEach + 1).back(), std::make_tuple(6, std::string("6"), std::string("one alone")));
}

// A Redis that stalls, for longer than the relay waits for an answer, holds up no sender, whose thread may be one of
// the game server's: what he sends to another process meanwhile waits in the relay's queue, and crosses in order once
// Redis goes on. Only the message on its way when Redis stalled may be lost.
TEST_F(RedisLiveTest, ASenderToAnotherProcessWaitsForNoStalledRedis) {
  Inbox inbox;
  const Attachment attached(b.relay, 7, inbox.Deliver());
  b.presence.SetConnected(7, true);
  ASSERT_TRUE(a.relay.Send(5, "5", 7, "before"));
  redis.Pause();
  std::thread resuming([&] {
    std::this_thread::sleep_for(4s);  // past the 3 s that a command waits
    redis.Resume();
  });
  std::chrono::steady_clock::duration slowest{};
  constexpr int kStalled = 20;
  std::vector<std::string> sent = {"before"};
  for (int i = 0; i < kStalled; ++i) {
    const auto sending = std::chrono::steady_clock::now();
    a.relay.Send(5, "5", 7, sent.emplace_back(std::to_string(i)));
    slowest = std::max(slowest, std::chrono::steady_clock::now() - sending);
    std::this_thread::sleep_for(10ms);
  }
  resuming.join();
  EXPECT_LT(slowest, 300ms);
  EXPECT_TRUE(a.relay.Send(5, "5", 7, sent.emplace_back("after")));
  auto got = inbox.Wait(sent.size());
  if (got.size() == sent.size() - 1) got.insert(got.begin() + 1, {5, "5", "0"});  // the one on its way
  std::vector<std::string> texts;
  for (const auto& [from, name, text] : got) texts.push_back(text);
  EXPECT_EQ(texts, sent);
}

// A room's notice goes to its one addressee in whatever process holds him, behind the messages sent to him before it,
// and nowhere when nobody holds him.
TEST_F(RedisLiveTest, ARoomsNoticeReachesItsOneAddresseeWhereverHeIs) {
  std::mutex mutex;
  std::vector<std::string> heard;
  const auto note = [&](std::string what) {
    const std::lock_guard lock(mutex);
    heard.push_back(std::move(what));
  };
  const Attachment attached(
      b.relay, 7,
      [&](int32_t from, const std::string&, const std::string& text) { note(fmt::format("{} {}", from, text)); },
      [&](const std::string& room, const Relay::Member& member, bool entered) {
        note(fmt::format("{} {} {} {}", room, member.id, member.name, entered ? "in" : "out"));
      });
  b.presence.SetConnected(7, true);
  const Relay::Member five{5, "5"};
  EXPECT_TRUE(a.relay.Send(5, "5", 7, "before"));
  a.relay.Tell(7, "Game", five, true);
  EXPECT_TRUE(a.relay.Send(5, "5", 7, "after"));
  a.relay.Tell(7, "Game", five, false);
  a.relay.Tell(8, "Game", five, true);  // nobody holds 8
  const auto heardSoFar = [&](size_t count) {
    for (auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
      {
        const std::lock_guard lock(mutex);
        if (heard.size() >= count) break;
      }
      std::this_thread::sleep_for(2ms);
    }
  };
  heardSoFar(4);
  b.relay.Tell(7, "Game", {6, "6"}, true);  // from its own process
  const std::vector<std::string> expected{"5 before", "Game 5 5 in", "5 after", "Game 5 5 out", "Game 6 6 in"};
  heardSoFar(expected.size());
  std::this_thread::sleep_for(50ms);
  const std::lock_guard lock(mutex);
  EXPECT_EQ(heard, expected);
  // Nothing of a room is kept in Redis.
  EXPECT_TRUE(a.client->Command({"KEYS", "taviq:room*"}).items.empty());
}

// A user who leaves one process and logs in on another at once is not heard of as gone after he was heard of as back,
// whichever of the two notices crosses first: each process tells of those it holds.
TEST_F(RedisLiveTest, AUserWhoMovesToAnotherProcessIsNotHeardOfAsGoneAfterHeCameBack) {
  Process c{redis.Address(), "c", *store};
  std::mutex mutex;
  std::map<int32_t, std::vector<std::string>> heard;  // by 7 on c and 8 on b
  size_t count = 0;
  const auto listen = [&](int32_t who) {
    return [&, who](const std::string&, const Relay::Member& member, bool entered) {
      const std::lock_guard lock(mutex);
      heard[who].push_back(fmt::format("{} {}", member.id, entered ? "in" : "out"));
      ++count;
    };
  };
  const auto nobody = [](int32_t, const std::string&, const std::string&) {};
  const Attachment seven(c.relay, 7, nobody, listen(7));
  const Attachment eight(b.relay, 8, nobody, listen(8));
  c.presence.SetConnected(7, true);
  b.presence.SetConnected(8, true);
  const auto heardOnceMany = [&](size_t many) {
    for (auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
      {
        const std::lock_guard lock(mutex);
        if (count >= many) break;
      }
      std::this_thread::sleep_for(2ms);
    }
    std::this_thread::sleep_for(100ms);  // for what should not come
    const std::lock_guard lock(mutex);
    return heard;
  };
  using Heard = std::map<int32_t, std::vector<std::string>>;
  const Relay::Member five{5, "5"};

  // He leaves a while nobody else holds him: both hear it.
  a.presence.SetConnected(5, true);
  a.relay.Tell(7, "Game", five, false);
  a.relay.Tell(8, "Game", five, false);
  EXPECT_EQ(heardOnceMany(2), (Heard{{7, {"5 out"}}, {8, {"5 out"}}}));

  // He is back on b, which tells of him before the news that he left a crosses.
  b.presence.SetConnected(5, true);
  const Attachment fiveOnB(b.relay, 5, nobody);
  b.relay.Tell(7, "Game", five, true);
  b.relay.Tell(8, "Game", five, true);
  heardOnceMany(4);
  const Relay::Member six{6, "6"};  // behind each, so that it has crossed by the time he is heard of
  for (const int32_t to : {7, 8}) {
    a.relay.Tell(to, "Game", five, false);
    a.relay.Tell(to, "Game", six, true);
  }
  EXPECT_EQ(heardOnceMany(6), (Heard{{7, {"5 out", "5 in", "6 in"}}, {8, {"5 out", "5 in", "6 in"}}}));
  // One that left a before Redis knew him to be on b, read by b after b told of him itself.
  for (const auto& [member, entered] : {std::pair{five, false}, std::pair{six, false}})
    a.client->Command({"PUBLISH", RedisRelay::ChannelOf("b"), EncodeRelayedNotice({8, "Game", entered, member})});
  EXPECT_EQ(heardOnceMany(7).at(8), (std::vector<std::string>{"5 out", "5 in", "6 in", "6 out"}));
}

// Players of two processes find each other in their lists of the room once the match maker pairs them up, and no
// one else hears of them: one invited before he connected finds his inviter in his join's answer.
TEST_F(RedisLiveTest, PlayersOfTwoGameServersMeetInTheRoomAndTalk) {
  const int32_t ana = a.Register("ana"), ben = b.Register("ben"), cara = a.Register("cara"), dan = b.Register("dan");
  const int portA = a.StartGame(), portB = b.StartGame();
  ASSERT_NE(portA, 0);
  ASSERT_NE(portB, 0);
  Player atA, atB, caraAtA;
  ASSERT_TRUE(atB.Enter(portB, ben));
  ASSERT_TRUE(caraAtA.Enter(portA, cara));
  ASSERT_TRUE(b.rules.Invite(ben, ana));  // before she connects
  ASSERT_TRUE(atA.Enter(portA, ana));
  ASSERT_TRUE(atA.client.FindUser(std::to_string(ben)));
  EXPECT_EQ(atA.client.FindUser(std::to_string(ben))->id, ben);
  const std::optional<net::Event> entered = atB.WaitFor(Player::Type::UserEnterRoom);
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->user.id, ana);
  EXPECT_FALSE(atA.client.FindUser(std::to_string(cara)));

  // An invitation between two who are connected introduces them at once, in either process.
  ASSERT_TRUE(a.rules.Invite(cara, ben));
  ASSERT_TRUE(caraAtA.WaitFor(Player::Type::UserEnterRoom));
  EXPECT_TRUE(caraAtA.client.FindUser(std::to_string(ben)));
  ASSERT_TRUE(atB.WaitFor(Player::Type::UserEnterRoom));
  EXPECT_TRUE(atB.client.FindUser(std::to_string(cara)));
  ASSERT_EQ(a.rules.Respond(ana, ben, true), Answer::Done);

  // Each message arrives once, in order, from the sender the server knows.
  for (const char* text : {"QMATCH#1#0", "#2", "#3"}) atA.client.SendPrivateMessage(ben, text);
  std::vector<std::string> got;
  for (int i = 0; i < 3; ++i) {
    const std::optional<net::Event> message = atB.WaitFor(Player::Type::PrivateMessage);
    ASSERT_TRUE(message) << i;
    EXPECT_EQ(message->user.id, ana);
    got.push_back(message->text);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"QMATCH#1#0", "#2", "#3"}));
  atB.client.SendPrivateMessage(ana, "back");
  const std::optional<net::Event> answer = atA.WaitFor(Player::Type::PrivateMessage);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, "back");

  // One who leaves is gone from the lists of those who knew of him, in the other process too, and no one else's.
  atB.client.Logout();
  const std::optional<net::Event> left = atA.WaitFor(Player::Type::UserExitRoom);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->user.id, ben);
  ASSERT_TRUE(caraAtA.WaitFor(Player::Type::UserExitRoom));
  Player danAtB;
  ASSERT_TRUE(danAtB.Enter(portB, dan));
  EXPECT_FALSE(danAtB.WaitFor(Player::Type::UserEnterRoom, 100ms));
  for (const Player* player : {&atA, &caraAtA})
    for (const net::Event& event : player->events) EXPECT_NE(event.user.id, dan);
}

TEST_F(RedisLiveTest, AProcessWritesAgainTheConnectionsThatRedisLostButNotThoseTakenOver) {
  redis::Client& direct = *a.client;
  RedisPresence quick(direct, "quick", {}, 0.02);
  quick.SetConnected(7, true);
  quick.SetConnected(8, true);
  b.presence.SetConnected(8, true);  // a login elsewhere
  direct.Command({"DEL", "taviq:connected:7"});
  bool back = false;
  for (auto giveUp = std::chrono::steady_clock::now() + 5s; !back && std::chrono::steady_clock::now() < giveUp;)
    if (!(back = quick.ProcessOf(7) == "quick")) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(back);
  std::this_thread::sleep_for(100ms);  // a few renewals more
  EXPECT_EQ(quick.ProcessOf(8), "b");
  const long long left = direct.Command({"PTTL", "taviq:connected:7"}).integer;
  EXPECT_GT(left, (RedisPresence::kConnectionSeconds - 1) * 1000);
  // One that is still there and still this process's lasts again from its renewal.
  direct.Command({"PEXPIRE", "taviq:connected:7", "3000"});
  bool renewed = false;
  for (auto giveUp = std::chrono::steady_clock::now() + 2s; !renewed && std::chrono::steady_clock::now() < giveUp;)
    if (!(renewed = direct.Command({"PTTL", "taviq:connected:7"}).integer > 3000)) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(renewed);
  quick.SetConnected(7, false);
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(quick.ProcessOf(7)) << "an ended connection is not written again";
}

TEST_F(RedisLiveTest, AKilledRedisComesBackWithTheIssuedIdsAndPairingsAndTheRelayCarriesOn) {
  const int32_t ana = a.Register("ana"), ben = b.Register("ben");
  ASSERT_TRUE(b.rules.Invite(ben, ana));
  ASSERT_EQ(a.rules.Respond(ana, ben, true), Answer::Done);
  Inbox inbox;
  const Attachment attached(b.relay, ben, inbox.Deliver());
  b.presence.SetConnected(ben, true);

  redis.Kill();
  ASSERT_TRUE(redis.Restart());
  EXPECT_TRUE(a.presence.IsIssuedTo(ana, kHome));
  EXPECT_TRUE(a.presence.IsIssuedTo(ben, kHome));
  EXPECT_EQ(a.rules.PartnerOf(ana), ben);
  EXPECT_EQ(b.rules.PartnerOf(ben), ana);
  // The subscriber finds its way back by itself; what was sent while it was away is lost, as on any dropped link.
  bool heard = false;
  for (auto giveUp = std::chrono::steady_clock::now() + 10s; !heard && std::chrono::steady_clock::now() < giveUp;) {
    a.relay.Send(ana, "ana", ben, "back");
    heard = !inbox.Wait(1, 100ms).empty();
  }
  ASSERT_TRUE(heard);
  EXPECT_EQ(std::get<2>(inbox.Wait(1).at(0)), "back");
}

TEST(RelayedTest, AMessageBetweenProcessesReadsBackAndGarbageDoesNot) {
  const std::string text("a\0 b", 4);
  const auto read = DecodeRelayed(EncodeRelayed({7, 12, "Ann 7", text}));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->to, 7);
  EXPECT_EQ(read->from, 12);
  EXPECT_EQ(read->fromName, "Ann 7");
  EXPECT_EQ(read->text, text);
  const std::string whole = EncodeRelayed({7, 12, "Ann", "hi"});
  for (const std::string& garbage : {std::string(), whole.substr(0, whole.size() - 1), whole + "1 x",
                                     redis::Pack({"x", "12", "Ann", "hi"}), redis::Pack({"7", "12", "Ann"})})
    EXPECT_FALSE(DecodeRelayed(garbage)) << garbage;
}

}  // namespace
}  // namespace taviq::server
