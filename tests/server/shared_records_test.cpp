/*
 * Runs two servers, or two contest services, against one local Redis and checks that what one
 * writes the other reads, and that work both do at once is counted once. The first test goes over
 * HTTP through two CompanionServers; the others call ContestService directly, giving each service
 * its own client and stores, so that Redis is where their records meet. The tests supply the
 * clocks, which keeps weeks and hours under their control.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/digest.h"
#include "server/companion_server.h"
#include "server/contest/contest_calendar.h"
#include "server/contest/contest_service.h"
#include "server/redis/redis_client.h"
#include "server/store/stores.h"
#include "support/local_redis.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
/// Wednesday of week 10, 12:00 UTC.
constexpr std::time_t kWednesdayNoon = server::kFirstWeekStart + 9 * server::kWeekSeconds + 2 * 86400 + 12 * 3600;
constexpr const char* kSalt = "0123456789abcdefgh";

/// Two server processes' worth of services on one Redis, as two machines would run them.
class SharedRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(redis.Port(), 0);
    for (auto& server : servers) {
      // Port 0 lets the system pick free ports, since both servers run on one machine; On asks
      // each server which web port it got. The salt is the same for both, so a score hashed with
      // it can go to either.
      server = std::make_unique<CompanionServer>(ServerOptions{.clock = [] { return kWednesdayNoon; },
                                                               .webPort = 0,
                                                               .gamePort = 0,
                                                               .redis = redis.Address(),
                                                               .webContestSalt = kSalt});
      ASSERT_TRUE(server->Start());
    }
  }

  httplib::Client On(int server) { return httplib::Client("127.0.0.1", servers[server]->WebPort()); }

  // Declared before the servers, so it is destroyed after them and is still there while they shut
  // down.
  LocalRedis redis;
  std::unique_ptr<CompanionServer> servers[2];
};

TEST_F(SharedRecordsTest, AnAccountOrScoreWrittenThroughOneServerIsReadThroughTheOther) {
  const auto registration = [&](int server) {
    const auto reply = On(server).Post(
        "/matchmaking/RegisterUser",
        "uniqueId=ana&displayName=Ana&privateIp=10.0.0.5&socialId=s1&portNum=8080&currentVersion=5&minVersion=5",
        "application/x-www-form-urlencoded");
    return Json::parse(reply->body).value("userId", "");
  };
  const std::string id = registration(0);
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(registration(1), id);

  const auto signIn = On(0).Post("/graph/login", httplib::Params{{"deviceId", "phone-ana"}, {"name", "Ana"}});
  const Json ana = Json::parse(signIn->body);
  const auto me = On(1).Get("/graph/me?access_token=" + ana["access_token"].get<std::string>());
  ASSERT_EQ(me->status, 200);
  EXPECT_EQ(Json::parse(me->body)["id"], ana["id"]);

  // The hash covers the name, the score and the salt run together, "Ana120" and then kSalt, but
  // not the email.
  const httplib::Params score{{"name", "Ana"},
                              {"score", "120"},
                              {"email", "ana@mail.invalid"},
                              {"hash", Md5Hex(std::string("Ana120") + kSalt)}};
  ASSERT_EQ(On(1).Get("/taviq/Contest/AddScore.php?" + httplib::detail::params_to_query_str(score))->status, 200);
  EXPECT_EQ(On(0).Get("/taviq/Contest/TopScores.php")->body, "Ana\t120\n");
  EXPECT_EQ(On(0).Get("/taviq/Contest/GetRank.php?email=ana%40mail.invalid")->body, "1\n120");
}

TEST(SharedContestTest, TwoServersRankTheSameBoardAndCountATaskOnceWhenBothTakeItAtOnce) {
  LocalRedis redis;
  ASSERT_NE(redis.Port(), 0);
  struct Process {
    // Members are destroyed last to first. The service refers to the stores and the stores are
    // opened on the client, so this order has to stay.
    std::unique_ptr<server::redis::Client> client;
    server::Stores stores;
    std::unique_ptr<server::ContestService> contest;
  };
  // Twenty tasks of 10 points, and one of 250.
  std::string tasks = R"([{"ID": 20, "TaskType": "Gameplay", "Reward": 250})";
  // The list already holds a record, so each one added starts with a comma. Doubled braces are how
  // fmt writes a single one.
  for (int task = 0; task < 20; ++task)
    tasks += fmt::format(R"(, {{"ID": {}, "TaskType": "ODI", "Reward": 10}})", task);
  tasks += "]";
  Process processes[2];
  for (Process& process : processes) {
    process.client = server::redis::Client::Connect(redis.Address());
    process.stores = server::OpenRedisStores(*process.client);
    process.contest = std::make_unique<server::ContestService>(
        *process.stores.contest, *process.stores.records, [] { return kWednesdayNoon; },
        [&](std::time_t) { return std::optional(tasks); });
  }
  const auto player = [&](int process, const std::string& name) {
    return processes[process]
        .contest->Login({.deviceId = "phone-" + name, .gamesServiceId = name, .displayName = name})
        .user->id;
  };
  const int32_t asha = player(0, "Asha"), ben = player(1, "Ben");
  EXPECT_EQ(player(1, "Asha"), asha);

  // Each round has a fresh task id, which both services try to complete for Asha at the same time
  // over separate clients. Each call adds 0 or 1 to the counter, and the join comes before the
  // check so that both answers are in.
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> counted = 0;
    std::thread other([&] { counted += processes[1].contest->AddCompletedTask(asha, round, 10); });
    counted += processes[0].contest->AddCompletedTask(asha, round, 10);
    other.join();
    EXPECT_EQ(counted, 1) << "task " << round;
  }
  ASSERT_TRUE(processes[1].contest->AddCompletedTask(ben, 20, 250));
  for (Process& process : processes) {
    const std::vector<server::BoardRow> top = process.contest->CurrentBoards(asha).top;
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[0].userId, ben);
    EXPECT_EQ(top[0].points, 250);
    EXPECT_EQ(top[1].userId, asha);
    EXPECT_EQ(top[1].points, 200);
  }
  // The pace of earning goes with the points: Ben's task, cleared and taken again, twice through the other server,
  // comes to more than the list gives in its first hour (its 250 are worth 500 with their share bonus).
  for (const bool isWithinTheHour : {true, false}) {
    // Clearing opens the task again but takes no points away: the first repeat makes 250 + 250 =
    // 500 and is accepted, the second would make 750 and is refused. The clock stands still, so
    // the hour does not run out in between.
    ASSERT_TRUE(processes[0].contest->ClearCompletedTasks(ben));
    EXPECT_EQ(processes[0].contest->AddCompletedTask(ben, 20, 250), isWithinTheHour);
  }
  EXPECT_EQ(processes[1].contest->Entry(ben).points, 500);
}

// Each server lets the computer users act before its requests. The first server reads its clock twice before its
// computer users act (for the week's archive and for the act itself); at every later read, while they act, the
// second server acts too, as it may at any moment. Together they must score a computer user what is due, once.
TEST(SharedContestTest, ComputerUsersActingInTwoServersScoreWhatIsDueOnce) {
  LocalRedis redis;
  ASSERT_NE(redis.Port(), 0);
  const std::time_t weekStart = server::kFirstWeekStart + 9 * server::kWeekSeconds;
  std::time_t now = weekStart + 3600;
  std::unique_ptr<server::redis::Client> clients[2];
  server::Stores stores[2];
  std::unique_ptr<server::ContestService> services[2];
  int readsThisTick = 0;
  const server::ContestService::Clock clocks[2] = {[&] {
                                                     // The second service acts inside the first one's
                                                     // clock read, on the same thread, so the overlap
                                                     // does not hang on thread timing. The second clock
                                                     // neither counts nor calls back, so this cannot
                                                     // recurse.
                                                     if (++readsThisTick > 2) services[1]->Tick();
                                                     return now;
                                                   },
                                                   [&] { return now; }};
  for (int i = 0; i < 2; ++i) {
    clients[i] = server::redis::Client::Connect(redis.Address());
    stores[i] = server::OpenRedisStores(*clients[i]);
    services[i] = std::make_unique<server::ContestService>(*stores[i].contest, *stores[i].records, clocks[i],
                                                           server::ContestService::TaskList());
  }
  const int32_t asha =
      services[1]->Login({.deviceId = "phone-asha", .gamesServiceId = "asha", .displayName = "Asha"}).user->id;
  for (int hour = 1; hour <= 4 * 24; ++hour, now += 3600) {
    // Without the reset, later ticks would let the second service act from the first read on,
    // before the first service had begun its own act.
    readsThisTick = 0;
    services[0]->Tick();
  }

  // Each earns points at his own rate an hour, in steps of ten.
  const std::map<std::string, float> rates = {{"Kiran Vashti", 3.2f}, {"Odile Marrow", 2.4f},   {"Tavish Rook", 1.8f},
                                              {"Priya Lanter", 1.3f}, {"Jomo Kettering", 0.9f}, {"Wren Adeyemi", 0.5f}};
  // The loop leaves the clock an hour past the last tick, so that hour comes off again, which
  // gives 96. At 3.2 an hour that is 307.2 points, cut to 307 and then to 300 in whole tens.
  const float hours = static_cast<float>(now - 3600 - weekStart) / 3600;
  const std::vector<server::BoardRow> top = services[1]->CurrentBoards(asha).top;
  int computers = 0;
  for (const server::BoardRow& row : top)
    if (const auto rate = rates.find(row.name); rate != rates.end()) {
      ++computers;
      EXPECT_EQ(row.points, static_cast<int>(rate->second * hours) / 10 * 10) << row.name;
    }
  // The loop passes over names it does not know, so an empty board would satisfy it; this count
  // makes sure the computer users were there to be checked.
  EXPECT_EQ(computers, 6);
}

}  // namespace
}  // namespace taviq
