#include "server/companion_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "support/local_redis.h"

namespace taviq {
namespace {

TEST(CompanionServerTest, TellsWhereItsGameServerListens) {
  CompanionServer server({.webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  ASSERT_NE(server.GamePort(), server.WebPort());

  httplib::Client client("127.0.0.1", server.WebPort());
  const auto answer = client.Get("/gameserver.json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(nlohmann::json::parse(answer->body),
            nlohmann::json::parse(fmt::format(
                R"({{"host":"127.0.0.1","port":{},"zones":["CricketZone","Qrx","Pendro"]}})", server.GamePort())));
  EXPECT_EQ(client.Get("/gameserver.json.bak")->status, 404);
}

// The address handed to the game is the server's own or the one it was told to give, whatever the request's Host
// header says: an answer that another client may be given names no address of a client's choosing.
TEST(CompanionServerTest, TheGameServersAddressIsNeverTheHostHeader) {
  const struct {
    const char* what;
    ServerOptions options;
    const char* host;
  } cases[] = {
      {"on one address", {.host = "127.0.0.1", .webPort = 0, .gamePort = 0}, "127.0.0.1"},
      {"with a public address",
       {.host = "127.0.0.1", .webPort = 0, .gamePort = 0, .publicHost = "play.taviq.invalid"},
       "play.taviq.invalid"},
  };
  for (const auto& test : cases) {
    CompanionServer server(test.options);
    ASSERT_TRUE(server.Start()) << test.what;
    httplib::Client client("127.0.0.1", server.WebPort());
    const auto answer = client.Get("/gameserver.json", {{"Host", "attacker.invalid:80"}});
    ASSERT_TRUE(answer) << test.what;
    EXPECT_EQ(nlohmann::json::parse(answer->body)["host"], test.host) << test.what;
  }
}

TEST(CompanionServerTest, RefusesToStartWhenTheGamePortIsTaken) {
  CompanionServer first({.webPort = 0, .gamePort = 0});
  ASSERT_TRUE(first.Start());
  CompanionServer second({.webPort = 0, .gamePort = first.GamePort()});
  EXPECT_FALSE(second.Start());
}

// A download needs no Redis: while Redis stalls, more requests that need it than there are workers wait for it, and
// more polls than the web side has threads, and a download is answered as ever. Once Redis is back, the requests that
// waited are answered too.
TEST(CompanionServerTest, ADownloadWaitsForNoStalledRedis) {
  using namespace std::chrono_literals;
  LocalRedis redis;
  ASSERT_NE(redis.Port(), 0);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("taviq-stalled-redis-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "pack.txt") << "downloaded";
  CompanionServer server({.contentFolders = {folder.string()}, .webPort = 0, .gamePort = 0, .redis = redis.Address()});
  ASSERT_TRUE(server.Start());
  httplib::Client first("127.0.0.1", server.WebPort());
  const auto poller = first.Post("/matchmaking/RegisterUser", "uniqueId=poller&displayName=Poller",
                                 "application/x-www-form-urlencoded");
  ASSERT_TRUE(poller);
  const std::string pollerId = nlohmann::json::parse(poller->body)["userId"];

  redis.Pause();
  constexpr int kPolls = 8;  // four times the web side's threads
  std::vector<int> polled(kPolls, 0);
  std::vector<std::thread> polling;
  for (int i = 0; i < kPolls; ++i)
    polling.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", server.WebPort());
      client.set_read_timeout(60s);
      const auto answer = client.Get("/matchmaking/GetJoinRequests?userId=" + pollerId);
      polled[i] = answer ? answer->status : -1;
    });
  constexpr int kWaiting = 12;  // three times the workers that all services shared
  std::vector<int> registered(kWaiting, 0);
  std::vector<std::thread> registering;
  for (int i = 0; i < kWaiting; ++i)
    registering.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", server.WebPort());
      client.set_read_timeout(60s);
      const auto answer = client.Post("/matchmaking/RegisterUser", fmt::format("uniqueId=d{}&displayName=P{}", i, i),
                                      "application/x-www-form-urlencoded");
      registered[i] = answer ? answer->status : -1;
    });
  std::this_thread::sleep_for(300ms);  // they all wait for Redis by now

  std::chrono::steady_clock::duration slowest{};
  for (int i = 0; i < 20; ++i) {
    httplib::Client client("127.0.0.1", server.WebPort());
    client.set_read_timeout(5s);
    const auto asked = std::chrono::steady_clock::now();
    const auto answer = client.Get("/pack.txt");
    slowest = std::max(slowest, std::chrono::steady_clock::now() - asked);
    if (!answer) {
      ADD_FAILURE() << "download " << i << " was not answered";
      break;
    }
    EXPECT_EQ(answer->body, "downloaded");
    EXPECT_EQ(client.Get("/gameserver.json")->status, 200);
  }
  redis.Resume();
  for (std::thread& thread : registering) thread.join();
  for (std::thread& thread : polling) thread.join();
  EXPECT_LT(slowest, 500ms);
  EXPECT_EQ(registered, std::vector<int>(kWaiting, 200));
  EXPECT_EQ(polled, std::vector<int>(kPolls, 200));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace taviq
