/*
 * Drives a running CompanionServer through real loopback sockets, with hand-written HTTP for the
 * web port and net::GameClient for the game port, and checks what the matchmaking requests answer
 * and what reaches the records. The tests share a fixture that owns a store home and a server on
 * top of it, so a test can replace the server and still find the same records. Control usually
 * runs from Register, which yields an id, through Get with that id in the query, to a comparison
 * of the parsed or raw body. The order matters: an id has to be registered from an address before
 * requests from that address may use it. Each test runs once for every store kind in kBothStores.
 */
#include "server/matchmaking/match_making_api.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/game_link.h"
#include "server/companion_server.h"
#include "server/matchmaking/match_making.h"
#include "server/store/stores.h"
#include "support/store_home.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
// Serves both as the address the server is reached at and as the default source address of a
// request.
constexpr const char* kHome = "127.0.0.1";
constexpr const char* kNeighbour = "127.0.0.2";  // all of 127/8 is this machine, seen as another address

// The status stays 0 and the body empty when the connection ends before a usable answer has come.
struct Reply {
  int status = 0;
  std::string body;
  // With exceptions off, a body that is not JSON gives a discarded value instead of throwing here.
  Json Read() const { return Json::parse(body, nullptr, false); }
};

/// One HTTP/1.1 request from the given loopback address, as curl would send it.
Reply Fetch(const std::string& from, int port, const std::string& method, const std::string& target,
            const std::string& form = "") {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  // Binding before connecting fixes the source address the server sees, which is how one machine
  // plays two callers. Port 0 lets the system pick a free one.
  socket.bind({asio::ip::make_address(from), 0});
  socket.connect({asio::ip::make_address(kHome), static_cast<uint16_t>(port)});
  std::string request =
      fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n", method, target, port);
  if (!form.empty())
    request += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", form.size());
  // The empty line ends the headers even when no form follows.
  request += "\r\n" + form;
  asio::write(socket, asio::buffer(request));
  std::string answer;
  std::error_code end;
  // The request asks for the connection to be closed, so reading until the end collects the whole
  // answer. That end is reported as an error code, which is expected here and therefore not
  // checked.
  asio::read(socket, asio::dynamic_buffer(answer), end);
  Reply reply;
  // In "HTTP/1.1 200 OK" the first nine characters are the version and a space, so the three
  // digits start at index 9. The size check keeps substr and stoi away from an answer cut short.
  if (answer.size() > 12) reply.status = std::stoi(answer.substr(9, 3));
  // The first empty line separates headers from body; the 4 skips its "\r\n\r\n".
  if (const size_t body = answer.find("\r\n\r\n"); body != std::string::npos) reply.body = answer.substr(body + 4);
  return reply;
}

// Gives each test a fresh home and a started server. Ports are asked for as 0, so tests take the
// real ones from WebPort() and GamePort(), and must ask again after replacing the server.
class MatchMakingApiTest : public testing::TestWithParam<StoreKind> {
 protected:
  // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor cannot
  // do that.
  MatchMakingApiTest() { EXPECT_TRUE(server->Start()); }
  ~MatchMakingApiTest() override { server.reset(); }
  // Destroys the old server before building the next, so the two never hold the same records at
  // once. The new one is not started: the caller assigns it to server and calls Start().
  std::unique_ptr<CompanionServer> Restart() {
    server.reset();
    return std::make_unique<CompanionServer>(home.WithRecords({.webPort = 0, .gamePort = 0}));
  }

  Reply Get(const std::string& target, const std::string& from = kHome) {
    return Fetch(from, server->WebPort(), "GET", "/matchmaking" + target);
  }
  /// Registers as the game does and returns the id.
  std::string Register(const std::string& device, const std::string& from = kHome, const std::string& picture = "") {
    // One device name fills several fields: "ana" gives the display name "Player ana" (the plus is
    // a form-encoded space) and the social id "sana". The picture goes in as it is, so callers
    // encode it themselves: "5%23AAAA" arrives as "5#AAAA".
    const Reply reply = Fetch(from, server->WebPort(), "POST", "/matchmaking/RegisterUser",
                              fmt::format("uniqueId={}&displayName=Player+{}&privateIp=10.0.0.5&socialId=s{}&portNum="
                                          "8080&currentVersion=5&minVersion=5&imageString={}",
                                          device, device, device, picture));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.Read().value("userId", "");
  }

  // Must stay declared before server, whose initializer reads it; members are built in this order
  // and destroyed in reverse.
  StoreHome home{GetParam()};
  std::unique_ptr<CompanionServer> server =
      std::make_unique<CompanionServer>(home.WithRecords({.webPort = 0, .gamePort = 0}));
};

INSTANTIATE_TEST_SUITE_P(BothStores, MatchMakingApiTest, kBothStores, StoreKindName);

// Follows one invitation through its whole life: registering, listing, inviting, answering,
// clearing and logging out.
TEST_P(MatchMakingApiTest, AnswersInTheFormsThatTheGameReads) {
  const std::string ana = Register("ana");
  const std::string ben = Register("ben", kHome, "5%23AAAA");
  // Registering a known device again returns the id it already has, even with no other field sent.
  // The public address comes from the connection, not from the form.
  EXPECT_EQ(Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser", "uniqueId=ana").Read(),
            Json::parse(fmt::format(R"({{"userId":"{}","publicIp":"127.0.0.1"}})", ana)));

  // The list leaves out the one who asks, so Ana sees Ben alone. The doubled braces are fmt's
  // escape for single ones.
  const Json everybody = Json::parse(
      fmt::format(R"([{{"userId":"{}","displayName":"Player ben","imageString":"5#AAAA","socialId":"sben"}}])", ben));
  // The doubled "&&" leaves an empty parameter between the two real ones, which the server has to
  // step over. An empty friendIds means no filter.
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=").Read(), everybody);
  // Friends are matched by social id, and one that nobody has, such as "sother", is passed over.
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=sben,sother").Read(), everybody);
  // A filter that matches nobody gives an empty list, unlike the empty filter above.
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=-1").Read(), Json::array());

  // The sender is userId and the one invited is hostUserId; in the answer further down,
  // clientUserId names the sender.
  EXPECT_EQ(Get("/JoinGame?userId=" + ben + "&&hostUserId=" + ana).Read(), Json::parse(R"({"success":true})"));
  // The game reads the fields, but needs nobody's addresses: matches go through the game server.
  const Json entry = {{"userId", ben},   {"displayName", "Player ben"},
                      {"publicIp", ""},  {"privateIp", ""},
                      {"portNum", 8080}, {"acceptStatus", 0}};
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).Read(), (Json{{"received", {entry}}, {"sent", Json::array()}}));

  EXPECT_EQ(Get("/RespondToJoinRequest?userId=" + ana + "&&clientUserId=" + ben + "&&acceptStatus=1").Read(),
            Json::parse(R"({"success":true})"));
  // The answer reaches the sender as a changed acceptStatus on the entry in its own "sent" list.
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ben).Read()["sent"][0]["acceptStatus"], 1);
  EXPECT_EQ(Get("/ClearSentRequests?userId=" + ben).Read(), Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/Logout?userId=" + ben).Read(), Json::parse(R"({"success":true})"));
  EXPECT_EQ(Get("/GetServers?userId=" + ana + "&&friendIds=").Read(), Json::array());
}

// The lobby's poll is written out by hand, for its cost: it must read as the JSON writer would have written it,
// whatever the names hold.
TEST_P(MatchMakingApiTest, APollAnswersWhatTheJsonWriterWouldWriteWhateverTheNames) {
  // The host ends up with four received invitations and one sent, so both lists of the poll are
  // filled.
  const std::string host = Register("host");
  std::vector<std::string> senders;
  // Each name strains the escaping in its own way: quotes and a backslash, characters of several
  // bytes, bytes that are not UTF-8, control characters, and markup with braces.
  for (const char* name : {"Ana+%22Quick%22+%5C+Rao", "Ravi+%E2%9C%93+%E0%A4%B0%E0%A4%BE%E0%A4%AE", "%FF%C3",
                           "tab%09and%01control", "%3C%2Fscript%3E+%26+%7B%7D"}) {
    // senders.size() grows with each pass, which gives the devices d0 to d4 distinct ids.
    const Reply registered = Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser",
                                   fmt::format("uniqueId=d{}&displayName={}", senders.size(), name));
    ASSERT_EQ(registered.status, 200) << registered.body;
    senders.push_back(registered.Read().value("userId", ""));
  }
  // The last of the five, with the markup name, is taken out of the senders to be the one the host
  // invites.
  const std::string target = senders.back();
  senders.pop_back();
  for (const std::string& sender : senders)
    ASSERT_EQ(Get("/JoinGame?userId=" + sender + "&&hostUserId=" + host).Read()["success"], true);
  ASSERT_EQ(Get("/JoinGame?userId=" + host + "&&hostUserId=" + target).Read()["success"], true);

  const Reply polled = Get("/GetJoinRequests?userId=" + host);
  EXPECT_EQ(polled.status, 200);
  // ordered_json keeps keys in the order they were written; the plain type sorts them, and its
  // dump could not be compared byte for byte.
  const auto read = nlohmann::ordered_json::parse(polled.body, nullptr, false);
  // Has to stop the test on a mismatch, since the fourth entry is read by index just below.
  ASSERT_EQ(read["received"].size(), senders.size()) << polled.body;
  // The names as stored: the first ones as sent, the broken bytes replaced; control characters as the text rules
  // leave them.
  std::vector<std::string> names = {"Ana \"Quick\" \\ Rao", "Ravi \u2713 \u0930\u093E\u092E", "\uFFFD\uFFFD",
                                    read["received"][3]["displayName"]};
  // The order of keys here is part of the expectation, because the result is compared as text.
  const auto entry = [](const std::string& id, const std::string& name) {
    return nlohmann::ordered_json{{"userId", id},    {"displayName", name}, {"publicIp", ""},
                                  {"privateIp", ""}, {"portNum", 8080},     {"acceptStatus", 0}};
  };
  nlohmann::ordered_json expected = {{"received", nlohmann::ordered_json::array()},
                                     {"sent", {entry(target, "</script> & {}")}}};
  // Received invitations are expected in the order they were sent.
  for (size_t i = 0; i < senders.size(); ++i) expected["received"].push_back(entry(senders[i], names[i]));
  // Compares the raw text, so a difference in spacing, key order or escaping fails too, not just
  // one in content.
  EXPECT_EQ(polled.body, expected.dump());
  // The same invitation seen from the other end, with the empty list now first and the filled one
  // second.
  EXPECT_EQ(
      Get("/GetJoinRequests?userId=" + senders[0]).body,
      nlohmann::ordered_json({{"received", nlohmann::ordered_json::array()}, {"sent", {entry(host, "Player host")}}})
          .dump());
}

TEST_P(MatchMakingApiTest, AnAnswerToAnInvitationThatDoesNotExistFails) {
  const std::string ana = Register("ana"), ben = Register("ben");
  // Nobody has invited Ana, so each of these fails alike: either answer to Ben, an answer to
  // herself, an id not issued, a status of 3, and no client at all.
  for (const std::string& query :
       {"clientUserId=" + ben + "&&acceptStatus=1", "clientUserId=" + ben + "&&acceptStatus=2",
        "clientUserId=" + ana + "&&acceptStatus=1", std::string("clientUserId=4242&&acceptStatus=1"),
        "clientUserId=" + ben + "&&acceptStatus=3", std::string("acceptStatus=1")}) {
    EXPECT_EQ(Get("/RespondToJoinRequest?userId=" + ana + "&&" + query).Read(),
              Json::parse(R"({"success":false,"failCode":2})"))
        << query;
  }
  // An invitation to an unknown id fails without a failCode, unlike the answers above.
  EXPECT_EQ(Get("/JoinGame?userId=" + ana + "&&hostUserId=4242").Read(), Json::parse(R"({"success":false})"));
}

TEST_P(MatchMakingApiTest, IdsCountOnlyIfIssuedAndOnlyFromTheAddressThatRegisteredThem) {
  const std::string ana = Register("ana");
  const std::string ben = Register("ben", kNeighbour);
  ASSERT_EQ(Get("/JoinGame?userId=" + ben + "&&hostUserId=" + ana, kNeighbour).Read()["success"], true);

  // Ana's id from Ben's address, Ben's id from Ana's, an id never issued, and texts that are no id.
  const std::pair<std::string, std::string> forgeries[] = {{ana, kNeighbour},  {ben, kHome}, {"4242", kHome},
                                                           {"0" + ana, kHome}, {"", kHome},  {"-1", kHome}};
  // Six ids against six requests make 36 refusals. "0" plus Ana's id would read as the same
  // number, so the id has to match as text and not merely as a value.
  for (const auto& [id, from] : forgeries) {
    // Some of these would change state if they got through, such as accepting Ben's invitation or
    // logging Ana out, which is what the checks after the loop look for.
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
  // The client connects from the home address, where Ben's id was not registered, so this login is
  // refused; Ana's, on the same connection, is accepted.
  client.Login(ben, "", "CricketZone");
  client.Login(ana, "", "CricketZone");
  net::Poll(true);
  std::vector<net::Event::Type> answers;
  for (const net::Event& event : client.TakeEvents()) answers.push_back(event.type);
  // The order is checked as well: the connection first, then one answer for each login in the
  // order sent.
  EXPECT_EQ(answers, (std::vector<net::Event::Type>{net::Event::Type::Connection, net::Event::Type::LoginError,
                                                    net::Event::Type::Login}));
}

TEST_P(MatchMakingApiTest, AccountsOutliveARestartAndAreStoredBeforeTheAnswer) {
  // The picture is there so that a later registration without one can show that the stored one is
  // kept.
  const std::string ana = Register("ana", kHome, "5%23AAAA");
  // Another reader of the records sees the account as soon as the answer is out.
  EXPECT_EQ(home.Open().records->FindMatchAccount(std::stoi(ana))->picture, "5#AAAA");
  if (GetParam() == StoreKind::Sqlite) {
    // A second, read-only connection to the file while the server still runs. Write-ahead logging,
    // checked below, lets SQLite readers work beside a writer.
    SQLite::Database records(home.WithRecords({}).dataFolder + "/records.db", SQLite::OPEN_READONLY);
    EXPECT_EQ(records.execAndGet("SELECT picture FROM match_accounts WHERE device_id = 'ana'").getString(), "5#AAAA");
    EXPECT_EQ(records.execAndGet("PRAGMA journal_mode").getString(), "wal");
  }
  const std::string ben = Register("ben");
  server = Restart();
  ASSERT_TRUE(server->Start());
  // The same device gets the same id from the new server, which shows that ids come from the
  // records.
  EXPECT_EQ(Register("ben"), ben);
  EXPECT_EQ(Register("ana"), ana);  // with no picture, keeping the stored one
  // Index 0 is Ana, since Ben is left out of his own list.
  EXPECT_EQ(Get("/GetServers?userId=" + ben + "&&friendIds=").Read()[0]["imageString"], "5#AAAA");
  // Presence is not a record: a server alone, restarted, waits for a registration before it takes an id. Servers that
  // share a Redis share presence too, which outlives any one of them.
  server = Restart();
  ASSERT_TRUE(server->Start());
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).status, GetParam() == StoreKind::Sqlite ? 403 : 200);
}

// An accepted invitation takes both players off everyone's list until one of them leaves the game
// server.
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
  // Cal would otherwise see two players; Ana and Ben are both hidden while paired.
  EXPECT_EQ(Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size(), 0u);

  game.Disconnect();
  // The server notices the closed connection in its own time, so the list is asked for every 5 ms
  // for up to 5 seconds instead of once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size() != 2 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked again after the loop, so that running out of time shows up as a failure.
  EXPECT_EQ(Get("/GetServers?userId=" + cal + "&&friendIds=").Read().size(), 2u);
  // The accepted invitation is gone as well, not just the pairing.
  EXPECT_EQ(Get("/GetJoinRequests?userId=" + ana).Read()["sent"], Json::array());
}

TEST_P(MatchMakingApiTest, UnknownRequestsAndRegistrationsWithoutADeviceAreRefused) {
  EXPECT_EQ(Get("/Nothing").status, 404);
  EXPECT_EQ(Get("/GetJoinRequests/more?userId=" + Register("ana")).status, 404) << "below the poll, which needs none";
  EXPECT_EQ(Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser", "displayName=x").status, 400);
}

/// A name that is not UTF-8, sent once to match making and to the social sign-in, or already in the records from
/// before texts were checked, breaks no answer to anybody, before a restart or after.
TEST_P(MatchMakingApiTest, APoisonedNameBreaksNoAnswer) {
  // The social id mixes a byte that is not UTF-8 (FE) with control characters: 01, C2 85 (U+0085)
  // and 7F. The first is replaced and the others dropped, so a single U+FFFD is stored.
  const Reply poisoned = Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser",
                               "uniqueId=bad%FF&displayName=%FF%C3&socialId=%FE%01%C2%85%7F");
  ASSERT_EQ(poisoned.status, 200) << poisoned.body;
  const std::string bad = poisoned.Read().value("userId", "");
  ASSERT_EQ(Fetch(kHome, server->WebPort(), "POST", "/graph/login", "deviceId=bad%FF&name=%FFRahul%80").status, 200);
  {
    // What came in is stored repaired.
    server::Stores stored = home.Open();
    // One replacement for each broken byte: FF and C3 give two.
    EXPECT_EQ(stored.records->FindMatchAccount(std::stoi(bad))->displayName, "\uFFFD\uFFFD");
    EXPECT_EQ(stored.records->FindMatchAccount(std::stoi(bad))->socialId, "\uFFFD");
    EXPECT_EQ(stored.records->FindSocialAccountByDevice("bad\uFFFD")->name, "\uFFFDRahul\uFFFD");
  }
  {
    // Records written before, by hand: a social account whose name and a match account whose picture are broken bytes,
    // which a registration without a picture keeps.
    server::Stores records = home.Open();
    records.records->SocialAccountOf("old-device", "Old\xC3(", "old@players.taviq.invalid");
    server::MatchAccount old = records.records->MatchAccountOf("old-device");
    old.picture = "5#AA\xFF";
    records.records->SaveMatchAccount(old);
  }
  const std::string old = Register("old-device");
  const std::string ana = Register("ana");
  // Puts the poisoned name into Ana's poll as well as into the lists.
  ASSERT_EQ(Get("/JoinGame?userId=" + bad + "&&hostUserId=" + ana).Read()["success"], true);
  // Taken once, outside the loop, so the second run also shows that the token still works after a
  // restart.
  const auto token =
      Fetch(kHome, server->WebPort(), "POST", "/graph/login", "deviceId=ana&name=Ana").Read()["access_token"];

  // The first run asks the server that took the names in, the second one that has read them back
  // from the records.
  for (int run = 0; run < 2; ++run) {
    const Reply everybody = Get("/GetServers?userId=" + ana + "&&friendIds=");
    EXPECT_EQ(everybody.status, 200) << everybody.body;
    const Json listed = everybody.Read();
    EXPECT_TRUE(std::ranges::any_of(listed, [](const Json& user) { return user["imageString"] == "5#AA\uFFFD"; }))
        << everybody.body;
    // The filter names both odd accounts: %EF%BF%BD is U+FFFD, the repaired social id, and
    // "sold-device" is the "s" that Register adds before "old-device".
    const Reply friends = Get("/GetServers?userId=" + ana + "&&friendIds=%EF%BF%BD,sold-device");
    EXPECT_EQ(friends.status, 200) << friends.body;
    const Reply polled = Get("/GetJoinRequests?userId=" + ana);
    EXPECT_EQ(polled.status, 200) << polled.body;
    // The name is looked at before the restart; after it, the status of the poll is what counts.
    if (run == 0) {
      EXPECT_EQ(polled.Read()["received"][0]["displayName"], "\uFFFD\uFFFD");
    }
    const Reply graph =
        Fetch(kHome, server->WebPort(), "GET", "/graph/me/friends?limit=50&access_token=" + token.get<std::string>());
    EXPECT_EQ(graph.status, 200) << graph.body;
    const Json names = graph.Read()["data"];
    // Ana is not among her own friends, so the two accounts with broken names are left.
    EXPECT_EQ(names.size(), 2u) << graph.body;
    for (const Json& one : names) EXPECT_TRUE(one["name"] == "\uFFFDRahul\uFFFD" || one["name"] == "Old\uFFFD(") << one;

    server = Restart();
    ASSERT_TRUE(server->Start());
    // All three register again because presence may not outlive the restart, and an id without it
    // would be refused.
    Register("ana");
    Register("old-device");
    Fetch(kHome, server->WebPort(), "POST", "/matchmaking/RegisterUser", "uniqueId=bad%FF&displayName=%FF%C3");
  }
}

TEST_P(MatchMakingApiTest, RegistrationsAreBoundedAndThrottledWithAClearAnswer) {
  // Built here rather than by Restart(), which has no way to set the limit. As there, the old
  // server goes first.
  server.reset();
  server =
      std::make_unique<CompanionServer>(home.WithRecords({.webPort = 0, .gamePort = 0, .registrationsPerMinute = 3}));
  ASSERT_TRUE(server->Start());
  const auto post = [&](const std::string& form, const std::string& from = kHome) {
    return Fetch(from, server->WebPort(), "POST", "/matchmaking/RegisterUser", form);
  };
  const std::string longName = std::string(39, 'a') + "%C3%A9zz";  // "é" would end past 40 bytes
  const Reply named = post("uniqueId=long&displayName=" + longName);
  ASSERT_EQ(named.status, 200) << named.body;
  const std::string picture(5464, 'A');
  // Each form breaks one rule: "5#" puts the picture two bytes over the limit, %22 is a quote
  // inside it, the third has no "#", and the last id is 200 bytes long.
  const std::pair<std::string, std::string> refused[] = {
      {"uniqueId=big&imageString=5%23" + std::string(server::MatchMaking::kMostPictureBytes, 'A'),
       "imageString is at most"},
      {"uniqueId=odd&imageString=5%23AA%22A", "imageString is not a picture"},
      {"uniqueId=nohash&imageString=AAAA", "imageString is not a picture"},
      {"uniqueId=" + std::string(200, 'd'), "at most 128 bytes"},
  };
  for (const auto& [form, why] : refused) {
    const Reply reply = post(form);
    EXPECT_EQ(reply.status, 400) << form.substr(0, 40);
    // Finding the reason in the error text shows that the form was refused for the rule meant, not
    // for another.
    EXPECT_NE(reply.Read().value("error", "").find(why), std::string::npos) << reply.body;
  }
  // The four refusals above did not use up the allowance: with "long" before them, this is the
  // second of three registrations and "third" is the last.
  EXPECT_EQ(post("uniqueId=fine&imageString=5%23" + picture).status, 200);
  EXPECT_EQ(post("uniqueId=third").status, 200);
  // The fourth within the minute from this address is refused, saying when to come back; another address is not.
  const Reply throttled = post("uniqueId=fourth");
  EXPECT_EQ(throttled.status, 429);
  // Three a minute frees one place every 60 / 3 = 20 seconds.
  EXPECT_NE(throttled.Read().value("error", "").find("try again in 20 s"), std::string::npos) << throttled.body;
  EXPECT_EQ(post("uniqueId=fourth", kNeighbour).status, 200);

  const std::string other = post("uniqueId=other", kNeighbour).Read().value("userId", "");
  const Json listed = Get("/GetServers?userId=" + other + "&&friendIds=", kNeighbour).Read();
  // The limit of 40 bytes falls inside the two-byte "é", so the name is cut before it, at 39,
  // instead of leaving half a character.
  EXPECT_TRUE(std::ranges::any_of(listed, [](const Json& user) { return user["displayName"] == std::string(39, 'a'); }))
      << listed;
}

}  // namespace
}  // namespace taviq
