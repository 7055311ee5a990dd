#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <future>
#include <map>
#include <thread>

#include "server/redis/async_client.h"
#include "support/local_redis.h"

namespace taviq::server::redis {
namespace {

using namespace std::chrono_literals;

/// An event loop on a thread of its own, as a web server's connection thread is.
class Loop {
 public:
  Loop() : guard(context.get_executor()), thread([this] { context.run(); }) {}
  ~Loop() { Stop(); }

  void Stop() {
    guard.reset();
    context.stop();
    if (thread.joinable()) thread.join();
  }
  /// Runs `job` on the loop's thread and waits for it.
  void Run(const std::function<void()>& job) {
    std::promise<void> done;
    asio::post(context, [&] {
      job();
      done.set_value();
    });
    done.get_future().wait();
  }
  bool OnIt() const { return thread.get_id() == std::this_thread::get_id(); }

  asio::io_context context;

 private:
  asio::executor_work_guard<asio::io_context::executor_type> guard;
  std::thread thread;
};

/// The answers that came, in the order they came, and whether each came on the loop's thread.
struct Heard {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<Reply>> replies;
  bool offTheLoop = false;

  AsyncClient::Done Take(const Loop& loop) {
    return [this, &loop](std::optional<Reply> reply) {
      const std::lock_guard lock(mutex);
      offTheLoop = offTheLoop || !loop.OnIt();
      replies.push_back(std::move(reply));
      changed.notify_all();
    };
  }
  bool Wait(size_t count, std::chrono::milliseconds within = 5s) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, within, [&] { return replies.size() >= count; });
  }
};

class RedisAsyncClientTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(redis.Port(), 0);
    waiting = Client::Connect(redis.Address());
  }

  LocalRedis redis;
  std::unique_ptr<Client> waiting;
  AsyncClient client{"127.0.0.1", redis.Port()};
  Heard heard;
};

// Commands asked in one turn of the loop go together, and every answer comes back on the loop, to its own command.
TEST_F(RedisAsyncClientTest, AnswersComeInOrderOnTheLoopThatAsked) {
  Loop loop;
  constexpr int kCommands = 500;
  bool answeredEarly = false;
  loop.Run([&] {
    for (int i = 0; i < kCommands; ++i) {
      client.Command(loop.context, {"INCR", "n"}, heard.Take(loop));
      answeredEarly = answeredEarly || !heard.replies.empty();
    }
    client.Command(loop.context, {"LPOP", "n"}, heard.Take(loop));
    client.Command(loop.context, {"GET", "n"}, heard.Take(loop));
  });
  // And from another thread, which is handed over to the loop.
  client.Command(loop.context, {"GET", "missing"}, heard.Take(loop));
  ASSERT_TRUE(heard.Wait(kCommands + 3));
  EXPECT_FALSE(answeredEarly) << "no answer before the command returns";
  EXPECT_FALSE(heard.offTheLoop);
  for (int i = 0; i < kCommands; ++i) {
    ASSERT_TRUE(heard.replies[i]) << i;
    ASSERT_EQ(heard.replies[i]->integer, i + 1) << i;
  }
  EXPECT_TRUE(heard.replies[kCommands]->IsError()) << "one refusal spoils none of the others";
  EXPECT_EQ(heard.replies[kCommands + 1]->text, std::to_string(kCommands));
  EXPECT_TRUE(heard.replies[kCommands + 2]->IsNil());
  // One connection for the loop, however many commands.
  const std::string clients = waiting->Command({"CLIENT", "LIST"}).text;
  EXPECT_EQ(std::count(clients.begin(), clients.end(), '\n'), 2) << clients;
}

// A loop that asks turn after turn, as a busy web thread does, wakes Redis once for many of its commands, not once for
// each turn: what comes soon after a write waits a little for the next one.
TEST_F(RedisAsyncClientTest, CommandsAskedTurnAfterTurnGoTogether) {
  Loop loop;
  loop.Run([&] { client.Command(loop.context, {"PING"}, heard.Take(loop)); });
  ASSERT_TRUE(heard.Wait(1));
  const auto readsSoFar = [&] {
    const std::string info = waiting->Command({"INFO", "stats"}).text;
    const size_t at = info.find("total_reads_processed:");
    return at == std::string::npos ? -1L : std::stol(info.substr(at + 22));
  };
  const long before = readsSoFar();
  ASSERT_GE(before, 0);
  // Each turn takes a while, as one that reads and parses a few requests does, and Redis is quick enough to read
  // each write alone.
  constexpr int kTurns = 50;
  constexpr auto kTurnTakes = 200us;
  std::function<void(int)> turn = [&](int i) {
    client.Command(loop.context, {"INCR", "turns"}, heard.Take(loop));
    for (const auto until = std::chrono::steady_clock::now() + kTurnTakes; std::chrono::steady_clock::now() < until;) {
    }
    if (i + 1 < kTurns) asio::post(loop.context, [&turn, i] { turn(i + 1); });
  };
  loop.Run([&] { turn(0); });
  ASSERT_TRUE(heard.Wait(kTurns + 1));
  for (int i = 0; i < kTurns; ++i) {
    ASSERT_TRUE(heard.replies[i + 1]) << i;
    EXPECT_EQ(heard.replies[i + 1]->integer, i + 1);
  }
  // Less the INFO that tells it.
  const long reads = readsSoFar() - before - 1;
  // Some 10 writes a millisecond apart; without the wait, most turns' writes are read alone.
  EXPECT_LE(reads, kTurns / 3) << "Redis reads once for every few turns";
}

// A pipeline is answered once, with each command's answer in its place, refusals among them; or, when its line broke,
// once with nothing.
TEST_F(RedisAsyncClientTest, APipelineIsAnsweredOnceWithEveryAnswerInItsPlaceOrNotAtAll) {
  Loop loop;
  struct Answered {
    std::multimap<int, std::optional<std::vector<Reply>>> calls;  ///< By the pipeline's number.
    bool early = false;
  } piped;
  std::promise<void> third;
  const auto take = [&](int number) {
    return [&, number](std::optional<std::vector<Reply>> replies) {
      EXPECT_TRUE(loop.OnIt());
      piped.calls.emplace(number, std::move(replies));
      if (number == 2) third.set_value();
    };
  };
  loop.Run([&] {
    client.Pipeline(loop.context, {{"INCR", "p"}, {"INCR", "p"}, {"LPOP", "p"}, {"GET", "p"}}, take(0));
    client.Command(loop.context, {"INCR", "p"}, heard.Take(loop));
    client.Pipeline(loop.context, {}, take(1));
    piped.early = !piped.calls.empty();
  });
  ASSERT_TRUE(heard.Wait(1));
  redis.Kill();
  loop.Run([&] { client.Pipeline(loop.context, {{"PING"}, {"PING"}, {"PING"}}, take(2)); });
  ASSERT_EQ(third.get_future().wait_for(2s), std::future_status::ready);
  std::this_thread::sleep_for(50ms);  // for any answer more that should not come
  EXPECT_FALSE(piped.early) << "no answer before the call returns";
  loop.Run([&] {
    ASSERT_EQ(piped.calls.size(), 3u);
    ASSERT_EQ(piped.calls.count(0), 1u);
    ASSERT_TRUE(piped.calls.find(0)->second);
    const std::vector<Reply>& first = *piped.calls.find(0)->second;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].integer, 1);
    EXPECT_EQ(first[1].integer, 2);
    EXPECT_TRUE(first[2].IsError());
    EXPECT_EQ(first[3].text, "2");
    EXPECT_EQ(heard.replies[0]->integer, 3) << "what came after it waited for it";
    ASSERT_EQ(piped.calls.count(1), 1u);
    ASSERT_TRUE(piped.calls.find(1)->second);
    EXPECT_TRUE(piped.calls.find(1)->second->empty());
    ASSERT_EQ(piped.calls.count(2), 1u);
    EXPECT_FALSE(piped.calls.find(2)->second);
  });
}

TEST_F(RedisAsyncClientTest, ScriptsGoByTheirDigestAndWholeOnceRedisHasForgottenThem) {
  constexpr const char* kSwapIfEqual = R"(
    if redis.call('GET', KEYS[1]) ~= ARGV[1] then return 0 end
    redis.call('SET', KEYS[1], ARGV[2])
    return 1)";
  waiting->Command({"SET", "b", "x"});
  Loop loop;
  const auto swap = [&](const char* from, const char* to) {
    loop.Run([&] { client.Eval(loop.context, kSwapIfEqual, {"b"}, {from, to}, heard.Take(loop)); });
  };
  swap("x", "y");
  ASSERT_TRUE(heard.Wait(1));
  swap("x", "z");
  ASSERT_TRUE(heard.Wait(2));
  waiting->Command({"SCRIPT", "FLUSH"});  // as after a restart
  swap("y", "w");
  ASSERT_TRUE(heard.Wait(3));
  for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(heard.replies[i]) << i;
  EXPECT_EQ(heard.replies[0]->integer, 1);
  EXPECT_EQ(heard.replies[1]->integer, 0);
  EXPECT_EQ(heard.replies[2]->integer, 1);
  EXPECT_EQ(waiting->Command({"GET", "b"}).text, "w");
}

// A stalled server may yet carry out what it took: that is failed once after 3 s, and never sent again. A server
// that went away fails what was asked at once, and the next command once it is back finds it.
TEST_F(RedisAsyncClientTest, AStalledOrLostServerFailsWhatWaitsAndTheNextCommandConnectsAgain) {
  Loop loop;
  loop.Run([&] { client.Command(loop.context, {"PING"}, heard.Take(loop)); });
  ASSERT_TRUE(heard.Wait(1));
  redis.Pause();
  const auto asked = std::chrono::steady_clock::now();
  loop.Run([&] {
    client.Command(loop.context, {"INCR", "counted"}, heard.Take(loop));
    client.Command(loop.context, {"INCR", "counted"}, heard.Take(loop));
  });
  ASSERT_TRUE(heard.Wait(3, 6s));
  const auto waited = std::chrono::steady_clock::now() - asked;
  EXPECT_GE(waited, 2900ms);
  EXPECT_LT(waited, 5s);
  EXPECT_FALSE(heard.replies[1]);
  EXPECT_FALSE(heard.replies[2]);
  redis.Resume();
  EXPECT_EQ(waiting->Command({"GET", "counted"}).text, "2");

  redis.Kill();
  loop.Run([&] { client.Command(loop.context, {"PING"}, heard.Take(loop)); });
  ASSERT_TRUE(heard.Wait(4, 2s));
  EXPECT_FALSE(heard.replies[3]);
  ASSERT_TRUE(redis.Restart());
  loop.Run([&] { client.Command(loop.context, {"GET", "counted"}, heard.Take(loop)); });
  ASSERT_TRUE(heard.Wait(5));
  ASSERT_TRUE(heard.replies[4]);
  EXPECT_EQ(heard.replies[4]->text, "2");
}

// The connections go with their loops, whose unanswered commands are dropped unheard; the client may go first.
TEST_F(RedisAsyncClientTest, ALoopThatEndsTakesItsConnectionAndItsWaitingCommandsWithIt) {
  auto gone = std::make_unique<AsyncClient>("127.0.0.1", redis.Port());
  {
    Loop loop;
    loop.Run([&] { gone->Command(loop.context, {"PING"}, heard.Take(loop)); });
    ASSERT_TRUE(heard.Wait(1));
    gone.reset();
    redis.Pause();
    loop.Run([&] { client.Command(loop.context, {"PING"}, heard.Take(loop)); });
    loop.Stop();
  }
  redis.Resume();
  EXPECT_EQ(heard.replies.size(), 1u);
  EXPECT_THROW(AsyncClient("no.such.host.invalid", 6379), Error);
}

}  // namespace
}  // namespace taviq::server::redis
