#include "soak/load.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/storage/files.h"
#include "server/companion_server.h"
#include "soak/child.h"
#include "soak/client_kills.h"
#include "soak/redis_process.h"
#include "soak/server_kills.h"
#include "soak/slow_clients.h"

namespace taviq {
namespace {

// A short load against the server in this process: every client set up and held, every pair met through match making,
// every relayed frame delivered in order (an early or late one counts as an error), each kind of traffic answered, and
// the web requests asked over the connections kept from the setting up.
TEST(LoadTest, HundredsOfClientsLoseNothing) {
  CompanionServer server({.contentFolders = {resources::Folders().front() + "/server"}, .webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  const LoadOptions options{
      .clients = 200, .seconds = 5, .pairs = 20, .webPort = server.WebPort(), .gamePort = server.GamePort()};
  const LoadReport report = RunLoad(options);
  SCOPED_TRACE(report.Text());
  EXPECT_EQ(report.errors, 0U);
  EXPECT_EQ(report.connectionsHeld, 2 * options.clients);
  EXPECT_EQ(report.matchesFormed, options.pairs);
  EXPECT_EQ(report.webConnectionsHeld, options.clients);
  EXPECT_EQ(report.webConnectionsOpened, 0U);
  EXPECT_EQ(report.framesDelivered, report.framesSent);
  // 13 frames a second each way in each match.
  EXPECT_GE(static_cast<double>(report.framesSent), 0.9 * 13 * 2 * options.pairs * options.seconds);
  EXPECT_GT(report.polls, 0U);
  EXPECT_GT(report.pings, 0U);
  EXPECT_GT(report.contestRequests, 0U);
}

// A second crowd joins the room and leaves it while the first is measured: the first hears nothing of it, for none of
// them will play it, and each of the crowd hears of its partner alone, so that the room's traffic is a few notices
// a match, however many are in the room.
TEST(LoadTest, ACrowdThatJoinsAndLeavesIsHeardOfOnlyByThoseWhoPlayIt) {
  CompanionServer server({.webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  const LoadOptions first{.clients = 40,
                          .seconds = 8,
                          .pairs = 10,
                          .contestShare = 0,
                          .webPort = server.WebPort(),
                          .gamePort = server.GamePort()};
  LoadReport report;
  std::thread measured([&] { report = RunLoad(first); });
  std::this_thread::sleep_for(std::chrono::seconds(3));
  constexpr uint64_t kCrowd = 30;
  const LoadReport crowd = RunLoad({.clients = static_cast<int>(kCrowd),
                                    .seconds = 1,
                                    .pairs = 15,
                                    .contestShare = 0,
                                    .first = 1000,
                                    .webPort = server.WebPort(),
                                    .gamePort = server.GamePort()});
  measured.join();
  SCOPED_TRACE(report.Text());
  EXPECT_EQ(crowd.errors, 0U) << crowd.Text();
  EXPECT_EQ(crowd.matchesFormed, 15);
  EXPECT_EQ(report.errors, 0U);
  EXPECT_EQ(report.framesDelivered, report.framesSent);
  EXPECT_EQ(report.joining.notices, 0U);
  EXPECT_EQ(report.leaving.notices, 0U);
  EXPECT_EQ(report.steady.frames, report.framesDelivered);
  // Each of the crowd: a join's answer naming at most its partner, at most one notice of his coming, none of his
  // going, as the crowd's clients end together; some 60 bytes each.
  EXPECT_GT(crowd.roomBytes, 0U);
  EXPECT_LE(crowd.roomBytes, kCrowd * 2 * 60) << crowd.Text();
}

TEST(LoadTest, StartsAStandaloneServerAndReadsItsMemory) {
  StartedServer server(TAVIQ_SERVER_PROGRAM);
  ASSERT_TRUE(server.Serving());
  const LoadReport report = RunLoad({.clients = 100,
                                     .seconds = 1,
                                     .pairs = 0,
                                     .webPort = server.webPort,
                                     .gamePort = server.gamePort,
                                     .serverProcess = server.process});
  EXPECT_EQ(report.errors, 0U) << report.Text();
  EXPECT_EQ(report.connectionsHeld, 200);
  EXPECT_GT(report.serverBytesPerClient, 0);
}

// Two processes on one Redis, the players spread over them and every other pair split between them: each pair meets
// through match making and plays across, losing nothing.
TEST(LoadTest, PlayersOfTwoProcessesOnOneRedisMeetAndPlay) {
  const ScratchFolder folder;
  RedisProcess redis(folder.path);
  ASSERT_TRUE(redis.Start());
  StartedServer first(TAVIQ_SERVER_PROGRAM, "", 0, 0, redis.Address()),
      second(TAVIQ_SERVER_PROGRAM, "", 0, 0, redis.Address());
  ASSERT_TRUE(first.Serving() && second.Serving());
  LoadOptions options{.clients = 80, .seconds = 3, .pairs = 10, .contestShare = 0.5};
  for (const StartedServer* server : {&first, &second})
    options.servers.push_back({server->webPort, server->gamePort, server->process});
  const LoadReport report = RunLoad(options);
  SCOPED_TRACE(report.Text());
  EXPECT_EQ(report.errors, 0U);
  EXPECT_EQ(report.processes, 2);
  EXPECT_EQ(report.matchesFormed, options.pairs);
  EXPECT_EQ(report.framesDelivered, report.framesSent);
  EXPECT_GE(static_cast<double>(report.framesSent), 0.9 * 13 * 2 * options.pairs * options.seconds);
  EXPECT_GT(report.polls, 0U);
}

// The short form of the slow clients' trial: a few that send their headers slowly or never read their download, while
// an ordinary client is timed.
TEST(LoadTest, SlowClientsHoldUpNoOne) {
  CompanionServer server({.contentFolders = {resources::Folders().front() + "/server"}, .webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  const SlowClientsReport report = RunSlowClients({.count = 20, .seconds = 2, .webPort = server.WebPort()});
  EXPECT_TRUE(report.Passed()) << report.Text();
  EXPECT_EQ(report.slowSenders + report.stalledReaders, 20);
  EXPECT_GT(report.downloadBytes, 0U);
}

// The short form of the trial that kills the server under load: two kills, each at a random moment of the writes.
TEST(ServerKills, LoseNoAnsweredRecord) {
  EXPECT_TRUE(SurvivesServerKills({.kills = 2, .writers = 4, .loadClients = 40, .program = TAVIQ_SERVER_PROGRAM}));
}

// The same on Redis, killed together with the server the second time.
TEST(ServerKills, LoseNoAnsweredRecordOnRedis) {
  EXPECT_TRUE(SurvivesServerKills(
      {.kills = 2, .writers = 4, .loadClients = 40, .program = TAVIQ_SERVER_PROGRAM, .onRedis = true}));
}

// The short form of the trial that kills or freezes one side of an online match between two installations: one of
// each, early in the match.
TEST(ClientKills, TheOtherSideEndsAsItShould) {
  EXPECT_TRUE(SurvivesClientKills({.rounds = 2, .mostBalls = 3, .drive = TAVIQ_DRIVE, .server = TAVIQ_SERVER_PROGRAM}));
}

}  // namespace
}  // namespace taviq
