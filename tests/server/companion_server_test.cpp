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

TEST(CompanionServerTest, RefusesToStartWhenTheGamePortIsTaken) {
  CompanionServer first({.webPort = 0, .gamePort = 0});
  ASSERT_TRUE(first.Start());
  CompanionServer second({.webPort = 0, .gamePort = first.GamePort()});
  EXPECT_FALSE(second.Start());
}

}  // namespace
}  // namespace taviq
