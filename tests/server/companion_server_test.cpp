#include "server/companion_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace taviq
