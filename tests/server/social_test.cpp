/*
 * Drives the server's social features in two ways: over HTTP through the /graph routes, and by
 * direct calls on a SocialNetwork built over opened stores. The fixture keeps one store home and
 * one clock for a whole test, while Start() replaces the server and its client, so whatever is
 * still there afterwards came from the records. Time passes only when a test adds to the clock,
 * which makes the photo pace and the refill of an address's share exact. Answers that must come
 * before a request's body are read over a plain socket by AnswerToHead, because an ordinary client
 * call would go on to send the body.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "server/companion_server.h"
#include "server/social/social_network.h"
#include "server/store/stores.h"
#include "support/store_home.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
constexpr std::time_t kNewYearsEve = 1798758245;  // 31 December 2026, 23:04:05 UTC

// One server on its own store home, run for each kind of store. The clock and the home are
// declared before the server and so exist before the constructor's Start() uses them. The server's
// clock reads a member of this object, so no server may outlive the fixture.
class SocialTest : public testing::TestWithParam<StoreKind> {
 protected:
  SocialTest() { Start(); }
  ~SocialTest() override { server.reset(); }

  // Also the restart in the middle of a test. The old server is destroyed before the new one is
  // made, so that two of them never share the home. Port 0 lets the system choose a free port,
  // which can differ after each start, hence the new client. The function returns void because
  // ASSERT_TRUE needs that.
  void Start() {
    server.reset();
    server = std::make_unique<CompanionServer>(
        home.WithRecords({.clock = [this] { return now.load(); }, .webPort = 0, .gamePort = 0}));
    ASSERT_TRUE(server->Start());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->WebPort());
  }

  /// Signs a device in and returns {"id", "name", "email", "access_token"}.
  Json SignIn(const std::string& device, const std::string& name) {
    const auto reply = client->Post("/graph/login", httplib::Params{{"deviceId", device}, {"name", name}});
    EXPECT_EQ(reply->status, 200) << reply->body;
    return Json::parse(reply->body);
  }
  // Joins the token with "?" or "&" depending on whether the path already has a query: "/graph/me"
  // gets "?access_token=", "/graph/me?fields=name" gets "&access_token=".
  httplib::Result Get(const std::string& path, const Json& who) {
    return client->Get(path + (path.find('?') == std::string::npos ? "?" : "&") +
                       "access_token=" + who["access_token"].get<std::string>());
  }
  // The token goes in the query and the form in the body. The path must not bring a query of its
  // own, since "?" is added whatever it holds; the same goes for Delete.
  httplib::Result Post(const std::string& path, const Json& who, const httplib::Params& form) {
    return client->Post(path + "?access_token=" + who["access_token"].get<std::string>(), form);
  }
  httplib::Result Delete(const std::string& path, const Json& who) {
    return client->Delete(path + "?access_token=" + who["access_token"].get<std::string>());
  }
  // Keeps the order of the server's list, which the tests read as oldest first.
  std::vector<std::string> RequestIds(const Json& who) {
    std::vector<std::string> ids;
    const Json listed = Json::parse(Get("/graph/me/apprequests", who)->body);
    for (const Json& request : listed["data"]) ids.push_back(request["id"]);
    return ids;
  }

  // Atomic because the server reads it on its own threads while the test's thread moves it.
  std::atomic<std::time_t> now = kNewYearsEve;
  StoreHome home{GetParam()};
  std::unique_ptr<CompanionServer> server;
  std::unique_ptr<httplib::Client> client;
};

// Runs each TEST_P of this suite once per store kind; the plain TEST cases run once.
INSTANTIATE_TEST_SUITE_P(BothStores, SocialTest, kBothStores, StoreKindName);

// The device id alone decides the account. The name counts only at the first sign-in, where it is
// trimmed and also gives the e-mail address.
TEST_P(SocialTest, ADeviceSignsInOnceAndKeepsItsAccount) {
  const Json ana = SignIn("device-ana", "  Ana Kapoor ");
  EXPECT_EQ(ana["name"], "Ana Kapoor");
  EXPECT_EQ(ana["email"], "ana.kapoor@players.taviq.invalid");
  const std::string id = ana["id"];
  EXPECT_FALSE(id.empty());
  // Ids are decimal digits only, so they can stand unescaped in a path or in a comma-separated
  // list of addressees, as the tests below use them.
  EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);

  // The whole replies are compared, so the second sign-in must return the same token too, and its
  // different name must change nothing.
  EXPECT_EQ(SignIn("device-ana", "Someone Else"), ana);
  EXPECT_NE(SignIn("device-ben", "")["id"], id);
  EXPECT_EQ(SignIn("device-ben", "")["name"], "Player");

  EXPECT_EQ(Json::parse(Get("/graph/me?fields=id,name,email,gender", ana)->body),
            (Json{{"id", id}, {"name", "Ana Kapoor"}, {"email", "ana.kapoor@players.taviq.invalid"}, {"gender", ""}}));
  // The id comes back even when the fields asked for leave it out.
  EXPECT_EQ(Json::parse(Get("/graph/me?fields=name", ana)->body), (Json{{"id", id}, {"name", "Ana Kapoor"}}));
  EXPECT_EQ(client->Get("/graph/me")->status, 401);
  // The id is public, as it is part of picture paths and friend lists, so it must not pass for a
  // token.
  EXPECT_EQ(client->Get("/graph/me?access_token=" + id)->status, 401);
  EXPECT_EQ(client->Post("/graph/login", httplib::Params{{"name", "x"}})->status, 400);

  Start();  // a restart keeps the accounts, their tokens with them
  EXPECT_EQ(SignIn("device-ana", ""), ana);
  EXPECT_EQ(Get("/graph/me", ana)->status, 200);
}

// The limit of 40 counts bytes, not characters. In the last case 39 letters and a three-byte
// character make 42 bytes; a cut at 40 would leave one byte of that character, so all of it goes
// and 39 bytes remain.
TEST(SocialNamesTest, NamesAreTidiedAndAddressesInventedFromThem) {
  const std::string devanagari = "\xe0\xa4\x85";  // three bytes
  const std::pair<std::string, std::string> names[] = {
      {"", "Player"},
      {" \t ", "Player"},
      {"Ravi\nSingh", "RaviSingh"},
      {std::string(41, 'a'), std::string(40, 'a')},
      {std::string(39, 'a') + devanagari, std::string(39, 'a')},  // never half a character
  };
  for (const auto& [given, kept] : names) EXPECT_EQ(server::TidyName(given), kept) << given;
  // A run of other characters becomes one dot and none is left at the end: the apostrophe gives
  // "o.neil", the two spaces a single dot, and the final full stop disappears.
  EXPECT_EQ(server::InventEmail("O'Neil  Jr."), "o.neil.jr@players.taviq.invalid");
  // Nothing in this name can be used in an address, so the fallback "player" stands in for it.
  EXPECT_EQ(server::InventEmail(devanagari), "player@players.taviq.invalid");
}

// Friendship is not stored by any call here: a sign-in is enough to appear in everybody else's
// list. The lists are compared as arrays, so the order of sign-in is checked along with the
// absence of the player himself.
TEST_P(SocialTest, EveryOtherAccountIsAFriend) {
  const Json ana = SignIn("device-ana", "Ana"), ben = SignIn("device-ben", "Ben"), cal = SignIn("device-cal", "Cal");
  EXPECT_EQ(Json::parse(Get("/graph/me/friends?limit=50", ben)->body),
            (Json{{"data", {{{"id", ana["id"]}, {"name", "Ana"}}, {{"id", cal["id"]}, {"name", "Cal"}}}}}));
  EXPECT_EQ(Json::parse(Get("/graph/me/friends?limit=1", cal)->body)["data"].size(), 1u);
}

// Pictures are fetched without a token, for any known id. The generated one must be the same at
// each request and differ between these two accounts.
TEST_P(SocialTest, PicturesAreGeneratedUntilThePlayerPostsOne) {
  const Json ana = SignIn("device-ana", "Ana"), ben = SignIn("device-ben", "Ben");
  const std::string path = "/graph/" + ana["id"].get<std::string>() + "/picture";
  const auto generated = client->Get(path);
  ASSERT_EQ(generated->status, 200);
  EXPECT_EQ(generated->get_header_value("Content-Type"), "image/png");
  const std::optional<Bitmap> picture = Bitmap::Decode(generated->body);
  ASSERT_TRUE(picture);
  EXPECT_GE(picture->Width(), 32);
  EXPECT_EQ(client->Get(path)->body, generated->body);
  EXPECT_NE(client->Get("/graph/" + ben["id"].get<std::string>() + "/picture")->body, generated->body);
  EXPECT_EQ(client->Get("/graph/999/picture")->status, 404);

  const std::string own = Bitmap(40, 40, colors::kWhite).EncodePng();
  const std::string token = "?access_token=" + ana["access_token"].get<std::string>();
  // The upload is judged by its content: text that is not a PNG gets 400, and the generated
  // picture stays until a real one is posted.
  EXPECT_EQ(client->Post("/graph/me/picture" + token, httplib::MultipartFormDataItems{{"image", "<svg/>", "a.svg", ""}})
                ->status,
            400);
  EXPECT_EQ(
      client->Post("/graph/me/picture" + token, httplib::MultipartFormDataItems{{"image", own, "a.png", ""}})->status,
      200);
  // The player's own picture is served back byte for byte, and again from the records after the
  // restart below.
  EXPECT_EQ(client->Get(path)->body, own);
  Start();
  EXPECT_EQ(client->Get(path)->body, own);
}

// Follows one request from sender to addressee, through a restart, to its deletion. The id in the
// sender's answer is the one the addressee lists and deletes by.
TEST_P(SocialTest, AppRequestsCarryTheirDataAndOnlyTheAddresseeDeletesThem) {
  const Json ana = SignIn("device-ana", "Ana"), ben = SignIn("device-ben", "Ben"), cal = SignIn("device-cal", "Cal");
  // The data is a string to the server, though it holds JSON: the listing must return it as the
  // same text, not as a nested object.
  const std::string data = R"({"challenge_type":"ScoreRuns","challenge_score":"47","overs_limit":"2"})";
  // No account has the id 999. It is left out of the answer's "to", and the request still reaches
  // Ben.
  const auto sent = Post("/graph/apprequests", ana,
                         {{"to", ben["id"].get<std::string>() + ",999"},
                          {"message", "Score 47 in 2 over(s)."},
                          {"data", data},
                          {"title", "Challenge a friend!"}});
  ASSERT_EQ(sent->status, 200);
  const Json answer = Json::parse(sent->body);
  EXPECT_EQ(answer["to"], Json::array({ben["id"]}));

  const Json listed = Json::parse(Get("/graph/me/apprequests", ben)->body);
  // In these braces a list of pairs that begin with a string becomes an object, and any other list
  // an array; the extra pair around the request therefore makes "data" an array of one. The title
  // is not listed, and created_time is the test's clock written out in UTC.
  EXPECT_EQ(listed, (Json{{"data",
                           {{{"id", answer["request"]},
                             {"application", {{"id", "taviq-cricket"}, {"name", "Taviq Cricket"}}},
                             {"from", {{"id", ana["id"]}, {"name", "Ana"}}},
                             {"to", {{"id", ben["id"]}, {"name", "Ben"}}},
                             {"message", "Score 47 in 2 over(s)."},
                             {"data", data},
                             {"created_time", "2026-12-31T23:04:05+0000"}}}}}));
  EXPECT_EQ(RequestIds(cal), std::vector<std::string>());

  // An invite with no recipients goes to every friend.
  const Json invite = Json::parse(Post("/graph/apprequests", cal, {{"message", "Come and play"}})->body);
  // The sender is not among her own friends, so Cal's invite goes to Ana and Ben, in the order
  // they signed in.
  EXPECT_EQ(invite["to"], Json::array({ana["id"], ben["id"]}));

  const std::string id = answer["request"];
  // A request that belongs to somebody else answers 404 just as one that does not exist, while a
  // missing token answers 401.
  EXPECT_EQ(Delete("/graph/" + id, ana)->status, 404);  // the sender
  EXPECT_EQ(Delete("/graph/" + id, cal)->status, 404);  // a bystander
  EXPECT_EQ(client->Delete("/graph/" + id)->status, 401);
  // Ben holds Ana's challenge and Cal's invite, the older first. The refused deletions above must
  // have removed neither.
  const std::vector<std::string> before = RequestIds(ben);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before.front(), id);
  Start();
  // The path decodes to the id followed by " OR 1". Ben is the rightful addressee, so the 404 can
  // come only from the id's text: it must match as a whole, not by its leading digits.
  EXPECT_EQ(Delete("/graph/" + id + "%20OR%201", ben)->status, 404);
  EXPECT_EQ(Json::parse(Delete("/graph/" + id, ben)->body), Json::parse(R"({"success":true})"));
  EXPECT_EQ(Delete("/graph/" + id, ben)->status, 404);
  // The deletion took that one request and left Cal's invite.
  EXPECT_EQ(RequestIds(ben), std::vector<std::string>{before.back()});
}

// What one app request may make the records keep is bounded: each text by its limit, and the copies for all its
// addressees together. A refused request stores nothing.
TEST(SocialRequestsTest, OneRequestStoresABoundedAmountWhoeverItGoesTo) {
  using server::SocialNetwork;
  const server::Stores stores = server::OpenSqliteStores("");
  SocialNetwork social(*stores.records, [] { return kNewYearsEve; });
  const server::SocialAccount ana = social.SignIn("device-ana", "Ana");
  const server::SocialAccount ben = social.SignIn("device-ben", "Ben");
  // With Ben these make 601 friends for Ana, the number that an empty list of addressees reaches
  // below.
  constexpr size_t kOthers = 600;
  for (size_t i = 0; i < kOthers; ++i) social.SignIn(fmt::format("device-{}", i), fmt::format("Player {}", i));
  const std::string line = "Score 47 in 2 over(s).", longest(SocialNetwork::kMostDataBytes, 'd');
  std::vector<std::string> fifty;
  // Ben signed in first after Ana, so he is among these friends. The count at the end needs that,
  // since it is taken from his inbox alone.
  for (const server::SocialAccount& other : social.FriendsOf(ana, SocialNetwork::kMostAddressees))
    fifty.push_back(other.id);
  // An empty list means every friend, as a request without recipients does over HTTP.
  const std::vector<std::string> everybody, one{ben.id};
  const struct {
    const char* what;
    // A reference, so the vectors above must outlive the table; the texts are copies.
    const std::vector<std::string>& to;
    std::string message, data, title;
    size_t sent;  // 0 when refused
  } cases[] = {
      {"the game's challenge to the most it names", fifty, line, "{\"challenge_score\":\"47\"}", "Challenge a friend!",
       SocialNetwork::kMostAddressees},
      {"the game's challenge to everybody", everybody, line, "{\"challenge_score\":\"47\"}", "Challenge a friend!", 0},
      {"the longest data to one", one, line, longest, "", 1},
      {"the longest data to everybody", everybody, line, longest, "", 0},
      {"a message too long", one, std::string(SocialNetwork::kMostMessageBytes + 1, 'm'), "", "", 0},
      {"data too long", one, "", longest + "d", "", 0},
      {"a title too long", one, "", "", std::string(SocialNetwork::kMostTitleBytes + 1, 't'), 0},
  };
  size_t stored = 0;
  for (const auto& test : cases) {
    // A refusal gives an empty result rather than an empty list, so both are read as 0 here. The
    // same short challenge passes for the most addressees and is refused for 601, so length alone
    // does not decide.
    const auto sent = social.SendRequests(ana, test.to, test.message, test.data, test.title);
    EXPECT_EQ(sent ? sent->size() : 0, test.sent) << test.what;
    // Each accepted case puts exactly one request in Ben's inbox, however many others it goes to.
    stored += test.sent ? 1 : 0;
  }
  // Two cases are accepted, so Ben has two requests. A refused one that had stored some copies
  // before it failed would show up here.
  EXPECT_EQ(social.RequestsTo(ben).size(), stored);
}

// However many write to one player, or however often, his inbox and each account's photos and links stay bounded:
// the newest are kept. What reaches him is text that he can show.
TEST_P(SocialTest, AnInboxAndAnAccountsPostsKeepOnlyTheNewest) {
  using server::SocialNetwork;
  const server::Stores stores = home.Open();
  // Hides the fixture's clock: only the SocialNetwork below reads this one, on the test's own
  // thread, so it need not be atomic.
  std::time_t now = kNewYearsEve;
  SocialNetwork social(*stores.records, [&] { return now; });
  const server::SocialAccount ana = social.SignIn("device-ana", "Ana");
  const server::SocialAccount ben = social.SignIn("device-ben", "Ben");
  // Twenty more than an inbox keeps, so requests 0 to 19 drop out and number 20 becomes the
  // oldest.
  for (size_t i = 0; i < SocialNetwork::kMostRequestsKept + 20; ++i)
    ASSERT_TRUE(
        social.SendRequests(ana, {ben.id}, fmt::format("request {}", i), "go\x01\xc2\x85\xff", "Bad\xff\x01title"));
  const std::vector<server::AppRequest> inbox = social.RequestsTo(ben);
  ASSERT_EQ(inbox.size(), SocialNetwork::kMostRequestsKept);
  EXPECT_EQ(inbox.front().message, "request 20");
  EXPECT_EQ(inbox.back().message, fmt::format("request {}", SocialNetwork::kMostRequestsKept + 19));
  // The two kinds of bad bytes are treated differently: 0xFF is not valid UTF-8 and becomes
  // U+FFFD, while the control character 0x01 is dropped. In the data below, the two bytes C2 85
  // are one control character and vanish as well.
  EXPECT_EQ(inbox.back().title, "Bad\xef\xbf\xbdtitle");
  EXPECT_EQ(inbox.back().data, "go\xef\xbf\xbd");

  const std::string png = Bitmap(8, 8, colors::kBlack).EncodePng();
  // Three photos more than are kept, so photos 0 to 2 drop out. Every round also shares a link at
  // the same moment as a photo, which shows that the pace of photos does not hold links back.
  for (size_t i = 0; i < SocialNetwork::kMostPhotosKept + 3; ++i) {
    ASSERT_TRUE(social.PostPhoto(ana, png, fmt::format("photo {}", i)));
    EXPECT_FALSE(social.PostPhoto(ana, png, "another at once")) << "one photo every 10 s";
    EXPECT_TRUE(social.PostPhoto(ben, png, "")) << "from another account";
    ASSERT_TRUE(social.Share(ana, fmt::format("https://example.invalid/{}", i), "", "", ""));
    // Without this step the next round's first photo would be out of pace and refused.
    now += SocialNetwork::kPhotoSeconds;
  }
  EXPECT_FALSE(social.Share(ana, std::string(SocialNetwork::kMostPostTextBytes + 1, 'l'), "", "", ""));
  // The clock has moved on since Ana's last photo, so the pace allows this one and only the length
  // of its message, one byte over, can refuse it.
  EXPECT_FALSE(social.PostPhoto(ana, png, std::string(SocialNetwork::kMostPostTextBytes + 1, 'm')));
  size_t photos = 0, links = 0;
  std::string oldestPhoto;
  // The posts come oldest first, so the first photo met is the oldest one kept.
  for (const server::Post& post : stores.records->PostsOf(ana.id)) {
    if (post.kind == "photo" && photos++ == 0) oldestPhoto = post.message;
    links += post.kind == "link";
  }
  EXPECT_EQ(photos, SocialNetwork::kMostPhotosKept);
  EXPECT_EQ(oldestPhoto, "photo 3");
  // The photos were trimmed and the links not, so each kind is counted for itself.
  EXPECT_EQ(links, SocialNetwork::kMostPhotosKept + 3) << "links are kept up to a bound of their own";
  EXPECT_EQ(stores.records->LinksSharedSince(ana.id, 0), static_cast<int32_t>(links));
  // The trim by hand keeps the two newest links; counting from time 0 counts all that remain.
  stores.records->KeepNewestPosts(ana.id, "link", 2);
  EXPECT_EQ(stores.records->LinksSharedSince(ana.id, 0), 2);
}

TEST_P(SocialTest, PhotosAndSharesArePosted) {
  const Json ana = SignIn("device-ana", "Ana");
  const std::string token = "?access_token=" + ana["access_token"].get<std::string>();
  const std::string png = Bitmap(8, 8, colors::kBlack).EncodePng();
  const auto photo = client->Post("/graph/me/photos" + token,
                                  httplib::MultipartFormDataItems{{"image", png, "screenshot.png", "image/png"},
                                                                  {"message", "I'm playing Taviq Cricket", "", ""}});
  ASSERT_EQ(photo->status, 200);
  const Json posted = Json::parse(photo->body);
  // The post's id is the account's id, an underscore and the photo's id, so a post tells whose it
  // is. The shared link below has the same prefix.
  EXPECT_EQ(posted["post_id"], ana["id"].get<std::string>() + "_" + posted["id"].get<std::string>());
  EXPECT_EQ(
      client->Post("/graph/me/photos" + token, httplib::MultipartFormDataItems{{"image", "not a png", "", ""}})->status,
      400);

  const auto share = Post("/graph/me/feed", ana, {{"link", "https://example.invalid/store"}, {"name", "Taviq"}});
  ASSERT_EQ(share->status, 200);
  EXPECT_TRUE(Json::parse(share->body)["id"].get<std::string>().starts_with(ana["id"].get<std::string>() + "_"));
}

/// What the server answers a request's head alone, as a client that waits for "100 Continue" before its body sees
/// it: the status line and headers, and a body that comes with them.
std::string AnswerToHead(int port, const std::string& head, uint32_t from = INADDR_LOOPBACK) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Bounds each read to five seconds: a server that says nothing makes recv fail, and the test
  // goes on with what has arrived instead of hanging.
  const timeval patience{.tv_sec = 5};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string answer;
  // If a step fails, the rest are skipped and the answer stays empty, which matches none of the
  // status lines the callers expect. MSG_NOSIGNAL turns a write to a closed connection into an
  // error instead of a signal that would end the test program.
  if (bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
    char piece[4096];
    // A refusal ends with the connection; a go-ahead with its blank line.
    for (ssize_t got; !answer.ends_with("\r\n\r\n") && (got = recv(fd, piece, sizeof piece, 0)) > 0;)
      answer.append(piece, static_cast<size_t>(got));
    // After a go-ahead the server waits for the body, so reading on would only run into the
    // timeout. Any other answer is read until the connection closes, since its body may follow the
    // blank line in a later piece.
    if (!answer.starts_with("HTTP/1.1 100"))
      for (ssize_t got; (got = recv(fd, piece, sizeof piece, 0)) > 0;) answer.append(piece, static_cast<size_t>(got));
  }
  close(fd);
  return answer;
}

// A photo that would be refused whatever it holds is refused from its head, before a byte of it is read: a flood of
// big photos costs the server their heads. One let come is taken, and the pace holds for small ones too.
TEST_P(SocialTest, APhotoOutOfPaceOrWithoutAValidTokenIsRefusedFromItsHead) {
  const Json ana = SignIn("device-ana", "Ana");
  const std::string token = ana["access_token"];
  // The fixed seed gives the same pixels in every run. It must not be 0, from which these shifts
  // would never get away.
  uint32_t noise = 2463534242u;
  const auto next = [&] {
    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
    return static_cast<float>(noise & 0xFF) / 255;
  };
  // Random pixels hardly compress: 200 x 200 with three random bytes each hold 120,000 bytes,
  // above the 102,400 checked below. An even colour would shrink to far less.
  const std::string big = Bitmap::Paint(200, 200, [&](Vec2) { return Color{next(), next(), next(), 1}; }).EncodePng();
  ASSERT_GT(big.size(), 100u * 1024) << "larger than what is read before a look at the head";
  const std::string small = Bitmap(8, 8, colors::kBlack).EncodePng();
  const auto photo = [&](const std::string& png) {
    return client->Post("/graph/me/photos?access_token=" + token,
                        httplib::MultipartFormDataItems{{"image", png, "screenshot.png", "image/png"}});
  };
  // Announces a body the size of the big photo, with some room for its multipart wrapping, and
  // never sends it. Whatever comes back was decided from the head.
  const auto head = [&](const std::string& query) {
    return AnswerToHead(server->WebPort(), fmt::format("POST /graph/me/photos{} HTTP/1.1\r\nHost: t\r\n"
                                                       "Content-Type: multipart/form-data; boundary=b\r\n"
                                                       "Content-Length: {}\r\nExpect: 100-continue\r\n\r\n",
                                                       query, big.size() + 200));
  };
  // Without a blank line the result is a null value, on which the lookups of "error" and "message"
  // give null again, so the comparison fails instead of throwing.
  const auto refusal = [](const std::string& answer) {
    const size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? Json() : Json::parse(answer.substr(body + 4), nullptr, false);
  };

  ASSERT_EQ(photo(big)->status, 200) << "let come by its head, and taken";
  const std::string outOfPace = head("?access_token=" + token);
  EXPECT_TRUE(outOfPace.starts_with("HTTP/1.1 400")) << outOfPace;
  // The body was announced but not read, so the connection cannot serve another request. The close
  // is also what ends the reading in AnswerToHead.
  EXPECT_NE(outOfPace.find("Connection: close"), std::string::npos);
  EXPECT_EQ(refusal(outOfPace)["error"]["message"],
            "the image must be a PNG, with a message of at most 2048 bytes, and 10 s after the last photo");
  for (const std::string query : {"?access_token=nobody", ""}) {
    const std::string unknown = head(query);
    EXPECT_TRUE(unknown.starts_with("HTTP/1.1 401")) << query << ": " << unknown;
    EXPECT_EQ(refusal(unknown)["error"]["message"], "a valid access token is needed") << query;
  }
  EXPECT_EQ(photo(small)->status, 400) << "too soon, though not looked at before it was read";

  now += server::SocialNetwork::kPhotoSeconds;
  EXPECT_TRUE(head("?access_token=" + token).starts_with("HTTP/1.1 100 Continue"));
  // That photo never came: the one let come in its place is the only one of this pace.
  EXPECT_EQ(photo(small)->status, 200);
  EXPECT_EQ(photo(small)->status, 400);
}

// Many accounts of one address share its photo bytes: past its share it is refused from the head as an account out
// of pace is, while another address is served, and so is the first once its share has filled again.
TEST_P(SocialTest, AnAddressPastItsShareOfPhotoBytesIsRefusedFromTheHead) {
  using server::SocialNetwork;
  constexpr uint32_t kFirst = INADDR_LOOPBACK, kSecond = INADDR_LOOPBACK + 1;
  // Five accounts, because each has a pace of its own: a fresh one makes sure that a refusal comes
  // from the address's share.
  std::vector<std::string> tokens;
  for (const char* name : {"Ana", "Ben", "Cal", "Dev", "Eve"})
    tokens.push_back(SignIn(fmt::format("device-{}", name), name)["access_token"]);
  // The share is charged by the length announced in the head, so megabytes can be spent here
  // without sending any. Only the status line is returned.
  const auto head = [&](const std::string& token, size_t bytes, uint32_t from) {
    const std::string answer = AnswerToHead(server->WebPort(),
                                            fmt::format("POST /graph/me/photos?access_token={} HTTP/1.1\r\nHost: t\r\n"
                                                        "Content-Type: multipart/form-data; boundary=b\r\n"
                                                        "Content-Length: {}\r\nExpect: 100-continue\r\n\r\n",
                                                        token, bytes),
                                            from);
    return answer.substr(0, answer.find("\r\n"));
  };
  constexpr size_t kMiB = 1024 * 1024;
  const std::string letCome = "HTTP/1.1 100 Continue", refused = "HTTP/1.1 400 Bad Request";

  // Leaves 4096 bytes of the first address's share, too little for the 1 MiB that follows at the
  // same moment.
  EXPECT_EQ(head(tokens[0], SocialNetwork::kPhotoBytesAtOnce - 4096, kFirst), letCome) << "the largest photo at once";
  EXPECT_EQ(head(tokens[1], kMiB, kFirst), refused) << "another account of a spent address";
  EXPECT_EQ(head(tokens[1], kMiB, kSecond), letCome) << "another address has its own share";
  // A refusal takes nothing, nor does a photo refused for its token or its account's pace: what has filled since is
  // there for the next.
  EXPECT_EQ(head("nobody", 4 * kMiB, kSecond), "HTTP/1.1 401 Unauthorized");
  EXPECT_EQ(head(tokens[1], 4 * kMiB, kSecond), refused) << "out of its account's pace";
  // The clock has not moved, so these 7 MiB and the 1 MiB let come before draw on the same share;
  // the two refused requests of 4 MiB must not have.
  EXPECT_EQ(head(tokens[4], 7 * kMiB, kSecond), letCome);
  // Half a minute returns 4 MiB to the first address, which had next to nothing left. So 5 MiB are
  // refused, 3 MiB are let come, and the 1 MiB or so that remains is too little for 2 MiB.
  now += 30;
  ASSERT_EQ(SocialNetwork::kPhotoBytesAMinute / 2, 4 * kMiB);
  EXPECT_EQ(head(tokens[2], 5 * kMiB, kFirst), refused);
  EXPECT_EQ(head(tokens[2], 3 * kMiB, kFirst), letCome);
  EXPECT_EQ(head(tokens[3], 2 * kMiB, kFirst), refused) << "the half minute's bytes are spent";
  now += 60;
  EXPECT_EQ(head(tokens[3], SocialNetwork::kPhotoBytesAtOnce - 4096, kFirst), letCome) << "filled again";

  // A real photo, large enough to be looked at by its head, is taken whole once the address has its share again.
  now += 60;
  uint32_t noise = 2463534242u;
  const auto next = [&] {
    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
    return static_cast<float>(noise & 0xFF) / 255;
  };
  const std::string png = Bitmap::Paint(200, 200, [&](Vec2) { return Color{next(), next(), next(), 1}; }).EncodePng();
  ASSERT_GT(png.size(), 100u * 1024);
  const auto photo = client->Post("/graph/me/photos?access_token=" + tokens[4],
                                  httplib::MultipartFormDataItems{{"image", png, "screenshot.png", "image/png"}});
  EXPECT_EQ(photo->status, 200);
}

}  // namespace
}  // namespace taviq
