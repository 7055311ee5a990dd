#include "soak/load.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "server/companion_server.h"
#include "soak/client_kills.h"
#include "soak/server_kills.h"
#include "soak/slow_clients.h"

namespace taviq {
namespace {

// A short load against the server in this process: every client set up and held, every relayed frame delivered in
// order (an early or late one counts as an error), and each kind of traffic answered.
TEST(LoadTest, HundredsOfClientsLoseNothing) {
  CompanionServer server({.contentFolders = {resources::Folders().front() + "/server"}, .webPort = 0, .gamePort = 0});
  ASSERT_TRUE(server.Start());
  const LoadOptions options{
      .clients = 200, .seconds = 5, .pairs = 20, .webPort = server.WebPort(), .gamePort = server.GamePort()};
  const LoadReport report = RunLoad(options);
  SCOPED_TRACE(report.Text());
  EXPECT_EQ(report.errors, 0U);
  EXPECT_EQ(report.connectionsHeld, 2 * options.clients);
  EXPECT_EQ(report.framesDelivered, report.framesSent);
  // 13 frames a second each way in each match.
  EXPECT_GE(static_cast<double>(report.framesSent), 0.9 * 13 * 2 * options.pairs * options.seconds);
  EXPECT_GT(report.polls, 0U);
  EXPECT_GT(report.pings, 0U);
  EXPECT_GT(report.contestRequests, 0U);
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
