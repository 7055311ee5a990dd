/*
 * Drives the Redis client and its subscriber against a local server that each test has to itself,
 * and which some tests kill, restart or pause under a live connection. Commands go through the
 * client and are checked by their replies; published messages go out through the client and come
 * back through a listener. An error that Redis answers to a single command arrives as a reply to
 * inspect, while a lost connection, a stalled server, an aborted transaction or a bad address
 * throws.
 */
#include "server/redis/redis_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/local_redis.h"

namespace taviq::server::redis {
namespace {

using namespace std::chrono_literals;
using Kind = Reply::Kind;

// GoogleTest builds a new fixture for each test, so keys such as "a" and "n" start out absent and
// their counts from zero.
class RedisClientTest : public testing::Test {
 protected:
  void SetUp() override {
    // Port 0 means that there is no server to talk to; a fatal failure here keeps the test body
    // from running with a null client.
    ASSERT_NE(redis.Port(), 0);
    client = Client::Connect(redis.Address());
  }

  // Declared before the client, so that it is destroyed after it.
  LocalRedis redis;
  std::unique_ptr<Client> client;
};

TEST_F(RedisClientTest, ArgumentsAreBinarySafeAndEachReplyComesInItsShape) {
  // The explicit length keeps the zero byte inside, and takes the literal's own terminator as the
  // eleventh byte. The rest imitates the protocol's line ends and length marks, which would upset
  // a client that did not send lengths.
  const std::string awkward("a\0b\r\n$3\r\n*", 11);
  EXPECT_EQ(client->Command({"SET", awkward, awkward}).kind, Kind::Status);
  const Reply text = client->Command({"GET", awkward});
  EXPECT_EQ(text.kind, Kind::Text);
  EXPECT_EQ(text.text, awkward);
  EXPECT_TRUE(client->Command({"GET", "missing"}).IsNil());
  EXPECT_EQ(client->Command({"INCRBY", "n", "-7"}).integer, -7);
  const Reply wrong = client->Command({"INCR", awkward});
  EXPECT_TRUE(wrong.IsError());
  EXPECT_NE(wrong.text.find("not an integer"), std::string::npos);
  // The empty middle element must come back as empty text, distinct from the nil of a missing key.
  client->Command({"RPUSH", "list", "x", "", "z"});
  const Reply list = client->Command({"LRANGE", "list", "0", "-1"});
  ASSERT_EQ(list.kind, Kind::Array);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[1].kind, Kind::Text);
  EXPECT_EQ(list.items[1].text, "");
  EXPECT_EQ(list.items[2].text, "z");
}

TEST_F(RedisClientTest, PipelinesTransactionsAndScriptsAnswerInOrder) {
  // The counter goes to 1, then 2, which GET reads as text; LPOP then fails because "a" holds no
  // list.
  const std::vector<Reply> piped = client->Pipeline({{"INCR", "a"}, {"INCR", "a"}, {"GET", "a"}, {"LPOP", "a"}});
  ASSERT_EQ(piped.size(), 4u);
  EXPECT_EQ(piped[1].integer, 2);
  EXPECT_EQ(piped[2].text, "2");
  EXPECT_TRUE(piped[3].IsError());  // one failure does not stop the others

  // Carries on from the 2 that the pipeline left, hence 3 below. The result holds one reply for
  // each command given.
  const std::vector<Reply> done = client->Transaction({{"INCR", "a"}, {"SET", "b", "x"}, {"GET", "b"}});
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[0].integer, 3);
  EXPECT_EQ(done[2].text, "x");
  // A command that Redis refuses outright aborts the whole transaction.
  EXPECT_THROW(client->Transaction({{"INCR", "a"}, {"NOSUCHCOMMAND"}}), Error);
  // Still 3: the INCR queued ahead of the refused command did not run either.
  EXPECT_EQ(client->Command({"GET", "a"}).text, "3");

  constexpr const char* kSwapIfEqual = R"(
    if redis.call('GET', KEYS[1]) ~= ARGV[1] then return 0 end
    redis.call('SET', KEYS[1], ARGV[2])
    return 1)";
  EXPECT_EQ(client->Eval(kSwapIfEqual, {"b"}, {"x", "y"}).integer, 1);
  EXPECT_EQ(client->Eval(kSwapIfEqual, {"b"}, {"x", "z"}).integer, 0);
  EXPECT_EQ(client->Command({"GET", "b"}).text, "y");
  // Sent by its digest from then on, and again whole once the server has forgotten it, as after a restart.
  client->Command({"SCRIPT", "FLUSH"});
  // Takes "b" from "y" back to "x". The 1 also shows that the script ran just once, since a second
  // run would find "x" and return 0.
  EXPECT_EQ(client->Eval(kSwapIfEqual, {"b"}, {"y", "x"}).integer, 1);
  EXPECT_EQ(client->Command({"GET", "b"}).text, "x");
}

TEST_F(RedisClientTest, ThreadsShareOneClient) {
  constexpr int kThreads = 8, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        client->Command({"INCR", "total"});
        // Answers never cross between threads.
        const std::string own = std::to_string(t) + ":" + std::to_string(i);
        // Each key is its own value, such as "3:17", so a reply handed to the wrong thread would
        // not match.
        ASSERT_EQ(client->Pipeline({{"SET", own, own}, {"GET", own}}).back().text, own);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(client->Command({"GET", "total"}).text, std::to_string(kThreads * kEach));
}

TEST_F(RedisClientTest, AcknowledgedWritesOutliveAKilledServerAndTheClientCarriesOn) {
  for (int i = 0; i < 50; ++i) client->Command({"RPUSH", "log", std::to_string(i)});
  redis.Kill();
  EXPECT_THROW(client->Command({"PING"}), Error);
  ASSERT_TRUE(redis.Restart());
  // The same client, with connections that broke, carries on.
  EXPECT_EQ(client->Command({"LLEN", "log"}).integer, 50);
  // Index -1 is the last element, the 49 pushed last.
  EXPECT_EQ(client->Command({"LINDEX", "log", "-1"}).text, "49");
}

// A server that stalls took the command and may yet carry it out: the client gives up on it once, and never sends it
// again, which would carry it out twice.
TEST_F(RedisClientTest, ACommandThatAStalledServerDidNotAnswerIsNotSentAgain) {
  redis.Pause();
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_THROW(client->Command({"INCR", "counted"}), Timeout);
  const auto waited = std::chrono::steady_clock::now() - asked;
  // Only now can the server get to the INCR it was sent; had the client sent it twice, the count
  // below would be 2.
  redis.Resume();
  EXPECT_LT(waited, 5s);
  EXPECT_EQ(client->Command({"GET", "counted"}).text, "1");
}

TEST_F(RedisClientTest, NoServerOrNoAddressIsAnError) {
  // In turn: no port, an empty port, no host, a port above 65535, and a port with a trailing
  // letter.
  for (const char* address : {"127.0.0.1", "127.0.0.1:", ":6379", "127.0.0.1:70000", "127.0.0.1:12x"})
    EXPECT_THROW(Client::Connect(address), Error) << address;
  redis.Kill();
  EXPECT_THROW(Client::Connect(redis.Address()), Error);
  EXPECT_THROW(Subscriber("127.0.0.1", redis.Port()), Error);
}

TEST_F(RedisClientTest, ASubscriptionHoldsFromTheMomentItReturnsUntilItIsUndone) {
  for (int round = 0; round < 20; ++round) {
    Subscriber listener("127.0.0.1", redis.Port());
    listener.Subscribe("early");
    // PUBLISH returns how many subscribers it reached. Exactly 1 shows that this subscription
    // already holds, and that the previous round's listener is gone.
    ASSERT_EQ(client->Command({"PUBLISH", "early", "first"}).integer, 1) << round;
    listener.Subscribe("late");  // keeps what came meanwhile
    ASSERT_EQ(client->Command({"PUBLISH", "late", "second"}).integer, 1) << round;
    for (const char* payload : {"first", "second"}) {
      const std::optional<Message> heard = listener.Receive(1s);
      ASSERT_TRUE(heard) << round << " " << payload;
      EXPECT_EQ(heard->payload, payload);
    }
    client->Command({"PUBLISH", "late", "unheard"});
    listener.Unsubscribe("late");  // also what came but was not taken
    EXPECT_EQ(client->Command({"PUBLISH", "late", "gone"}).integer, 0);
    client->Command({"PUBLISH", "early", "third"});
    const std::optional<Message> last = listener.Receive(1s);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->payload, "third");
    // A zero wait only looks at what is there: "unheard" must not turn up after "third".
    EXPECT_FALSE(listener.Receive(0ms));
  }
}

TEST_F(RedisClientTest, ASubscriberHearsItsChannelsAndListensAgainAfterARestart) {
  Subscriber listener("127.0.0.1", redis.Port());
  listener.Subscribe("to:7");
  const std::string payload("hello\0there", 11);
  client->Command({"PUBLISH", "to:8", "not for us"});
  EXPECT_EQ(client->Command({"PUBLISH", "to:7", payload}).integer, 1);
  const std::optional<Message> heard = listener.Receive(2s);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->channel, "to:7");
  EXPECT_EQ(heard->payload, payload);
  EXPECT_FALSE(listener.Receive(50ms));

  redis.Kill();
  // A broken connection looks like silence to the caller, not like an exception.
  EXPECT_FALSE(listener.Receive(50ms));
  ASSERT_TRUE(redis.Restart());
  std::optional<Message> again;
  // Redis keeps no message for an absent subscriber, so publishing repeats until the listener,
  // without another Subscribe here, is back on its channel.
  for (int tries = 0; tries < 100 && !again; ++tries) {
    client->Command({"PUBLISH", "to:7", "back"});
    again = listener.Receive(20ms);
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(again->payload, "back");
}

}  // namespace
}  // namespace taviq::server::redis
