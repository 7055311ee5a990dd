#include "server/matchmaking/match_making_api.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/game_link.h"
#include "server/companion_server.h"
#include "support/store_home.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
constexpr const char* kHome = "127.0.0.1";
constexpr const char* kNeighbour = "127.0.0.2";  // all of 127/8 is this machine, seen as another address

struct Reply {
  int status = 0;
  std::string body;
  Json Read() const { return Json::parse(body, nullptr, false); }
};

/// One HTTP/1.1 request from the given loopback address, as curl would send it.
Reply Fetch(const std::string& from, int port, const std::string& method, const std::string& target,
            const std::string& form = "") {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  socket.bind({asio::ip::make_address(from), 0});
  socket.connect({asio::ip::make_address(kHome), static_cast<uint16_t>(port)});
  std::string request =
      fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n", method, target, port);
  if (!form.empty())
    request += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", form.size());
  request += "\r\n" + form;
  asio::write(socket, asio::buffer(request));
  std::string answer;
  std::error_code end;
  asio::read(socket, asio::dynamic_buffer(answer), end);
  Reply reply;
  if (answer.size() > 12) reply.status = std::stoi(answer.substr(9, 3));
  if (const size_t body = answer.find("\r\n\r\n"); body != std::string::npos) reply.body = answer.substr(body + 4);
  return reply;
}

class MatchMakingApiTest : public testing::TestWithParam<StoreKind> {
 protected:
  MatchMakingApiTest() { EXPECT_TRUE(server->Start()); }
  ~MatchMakingApiTest() override { server.reset(); }
  std::unique_ptr<CompanionServer> Restart() {
    server.reset();
    return std::make_unique<CompanionServer>(home.WithRecords({.webPort = 0, .gamePort = 0}));
  }

  Reply Get(const std::string& target, const std::string& from = kHome) {
    return Fetch(from, server->WebPort(), "GET", "/matchmaking" + target);
  }
  /// Registers as the game does and returns the id.
  std::string Register(const std::string& device, const std::string& from = kHome, const std::string& picture = "") {
    const Reply reply = Fetch(from, server->WebPort(), "POST", "/matchmaking/RegisterUser",
                              fmt::format("uniqueId={}&displayName=Player+{}&privateIp=10.0.0.5&socialId=s{}&portNum="
                                          "8080&currentVersion=5&minVersion=5&imageString={}",
                                          device, device, device, picture));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.Read().value("userId", "");
  }

  StoreHome home{GetParam()};
  std::unique_ptr<CompanionServer> server =
      std::make_unique<CompanionServer>(home.WithRecords({.webPort = 0, .gamePort = 0}));
};

INSTANTIATE_TEST_SUITE_P(BothStores, MatchMakingApiTest, kBothStores, StoreKindName);

TEST_P(MatchMakingApiTest, AnswersInTheFormsThatTheGameReads) {
  const std::string ana = Register("ana");
  const std::string ben = Register("ben", kHome, "5%23AAAA");
  EXPECT_EQ(Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser", "uniqueId=ana").Read(),
            Json::parse(fmt::format(R"({{"userId":"{}","publicIp":"127.0.0.1"}})", ana)));

  const Json everybody = Json::parse(
      fmt::format(R"([{{"userId":"{}","displayName":"Player ben","imageString":"5#AAAA","socialId":"sben"}}])", ben));
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=").Read(), everybody);
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=sben,sother").Read(), everybody);
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=-1").Read(), Json::array());

  EXPECT_EQ(Get("/JoinGame?userId=" + ben + "&&hostUserId=" + ana).Read(), Json::parse(R"({"success":true})"));
  const Json entry = {{"userId", ben},           {"displayName", "Player ben"},
                      {"publicIp", "127.0.0.1"}, {"privateIp", "10.0.0.5"},
                      {"portNum", 8080},         {"acceptStatus", 0}};
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).Read(), (Json{{"received", {entry}}, {"sent", Json::array()}}));

  EXPECT_EQ(Get("/RespondToJoinRequest?userId=" + ana + "&&clientUserId=" + ben + "&&acceptStatus=1").Read(),
            Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ben).Read()["sent"][0]["acceptStatus"], 1);
  EXPECT_EQ(Get("/ClearSentRequests?userId=" + ben).Read(), Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/Logout?userId=" + ben).Read(), Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=").Read(), Json::array());
}

TEST_P(MatchMakingApiTest, AnAnswerToAnInvitationThatDoesNotExistFails) {
  const std::string ana = Register("ana"), ben = Register("ben");
  for (const std::string& query :
       {"clientUserId=" + ben + "&&acceptStatus=1", "clientUserId=" + ben + "&&acceptStatus=2",
        "clientUserId=" + ana + "&&acceptStatus=1", std::string("clientUserId=4242&&acceptStatus=1"),
        "clientUserId=" + ben + "&&acceptStatus=3", std::string("acceptStatus=1")}) {
    EXPECT_EQ(Get("/RespondToJoinRequest?userId=" + ana + "&&" + query).Read(),
              Json::parse(R"({"success":false,"failCode":2})"))
        << query;
  }
  EXPECT_EQ(Get("/JoinGame?userId=" + ana + "&&hostUserId=4242").Read(), Json::parse(R"({"success":false})"));
}

TEST_P(MatchMakingApiTest, IdsCountOnlyIfIssuedAndOnlyFromTheAddressThatRegisteredThem) {
  const std::string ana = Register("ana");
  const std::string ben = Register("ben", kNeighbour);
  ASSERT_EQ(Get("/JoinGame?userId=" + ben + "&&hostUserId=" + ana, kNeighbour).Read()["success"], true);

  // Ana's id from Ben's address, Ben's id from Ana's, an id never issued, and texts that are no id.
  const std::pair<std::string, std::string> forgeries[] = {{ana, kNeighbour},  {ben, kHome}, {"4242", kHome},
                                                           {"0" + ana, kHome}, {"", kHome},  {"-1", kHome}};
  for (const auto& [id, from] : forgeries) {
    for (const std::string& target :
         {"/GetJoinRequests?userId=" + id,
          "/GetServers?userId=" + id + "&&friendIds=", "/JoinGame?userId=" + id + "&&hostUserId=" + ana,
          "/RespondToJoinRequest?userId=" + id + "&&clientUserId=" + ben + "&&acceptStatus=1", "/Logout?userId=" + id,
          "/ClearSentRequests?userId=" + id}) {
      const Reply reply = Get(target, from);
      EXPECT_EQ(reply.status, 403) << target << " from " << from;
      EXPECT_EQ(reply.Read()["success"], false) << target << " from " << from;
    }
  }
  // Nothing of it reached the rules: Ben's invitation is still open, and Ana is still listed.
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).Read()["received"].size(), 1u);
  EXPECT_EQ(Get("/GetServers?userId=" + ben + "&&friendIds=", kNeighbour).Read().size(), 1u);

  // The game server holds to the same rule.
  net::GameClient client;
  client.Connect(kHome, server->GamePort());
  client.Login(ben, "", "CricketZone");
  client.Login(ana, "", "CricketZone");
  net::Poll(true);
  std::vector<net::Event::Type> answers;
  for (const net::Event& event : client.TakeEvents()) answers.push_back(event.type);
  EXPECT_EQ(answers, (std::vector<net::Event::Type>{net::Event::Type::Connection, net::Event::Type::LoginError,
                                                    net::Event::Type::Login}));
}

TEST_P(MatchMakingApiTest, AccountsOutliveARestartAndAreStoredBeforeTheAnswer) {
  const std::string ana = Register("ana", kHome, "5%23AAAA");
  // Another reader of the records sees the account as soon as the answer is out.
  EXPECT_EQ(home.Open().records->FindMatchAccount(std::stoi(ana))->picture, "5#AAAA");
  if (GetParam() == StoreKind::Sqlite) {
    SQLite::Database records(home.WithRecords({}).dataFolder + "/records.db", SQLite::OPEN_READONLY);
    EXPECT_EQ(records.execAndGet("SELECT picture FROM match_accounts WHERE device_id = 'ana'").getString(), "5#AAAA");
    EXPECT_EQ(records.execAndGet("PRAGMA journal_mode").getString(), "wal");
  }
  const std::string ben = Register("ben");
  server = Restart();
  ASSERT_TRUE(server->Start());
  EXPECT_EQ(Register("ben"), ben);
  EXPECT_EQ(Register("ana"), ana);  // with no picture, keeping the stored one
  EXPECT_EQ(Get("/GetServers?userId=" + ben + "&&friendIds=").Read()[0]["imageString"], "5#AAAA");
  // Presence is not a record: a server alone, restarted, waits for a registration before it takes an id. Servers that
  // share a Redis share presence too, which outlives any one of them.
  server = Restart();
  ASSERT_TRUE(server->Start());
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).status, GetParam() == StoreKind::Sqlite ? 403 : 200);
}

TEST_P(MatchMakingApiTest, LeavingTheGameServerEndsThePairing) {
  const std::string ana = Register("ana"), ben = Register("ben"), cal = Register("cal");
  net::GameClient game;
  game.Connect(kHome, server->GamePort());
  game.Login(ana, "", "CricketZone");
  net::Poll(true);
  ASSERT_EQ(game.TakeEvents().back().type, net::Event::Type::Login);
  ASSERT_EQ(Get("/JoinGame?userId=" + ana + "&&hostUserId=" + ben).Read()["success"], true);
  ASSERT_EQ(Get("/RespondToJoinRequest?userId=" + ben + "&&clientUserId=" + ana + "&&acceptStatus=1").Read(),
            Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size(), 0u);

  game.Disconnect();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size() != 2 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size(), 2u);
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).Read()["sent"], Json::array());
}

TEST_P(MatchMakingApiTest, UnknownRequestsAndRegistrationsWithoutADeviceAreRefused) {
  EXPECT_EQ(Get("/Nothing").status, 404);
  EXPECT_EQ(Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser", "displayName=x").status, 400);
}

}  // namespace
}  // namespace taviq
