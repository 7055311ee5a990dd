/*
 * Runs the contest's scripts over HTTP: scores are submitted with a hash over name, score and a
 * salt, then read back as plain-text lists and ranks. Submit and Script wrap the two kinds of
 * request, and the fixture can restart the server on the same store home with another message. A
 * test moves the clock to begin a new day or to order equal scores.
 */
#include "server/web_contest/web_contest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include "engine/core/digest.h"
#include "server/companion_server.h"
#include "support/store_home.h"

namespace taviq {
namespace {

constexpr std::time_t kMorning = 1798704000 + 9 * 3600;  // 31 December 2026, 09:00 UTC
constexpr std::time_t kDay = 24 * 3600;
// Given to the server and used again in Submit, so both sides compute the same hash.
constexpr const char* kSalt = "0123456789abcdefgh";

class WebContestTest : public testing::TestWithParam<StoreKind> {
 protected:
  WebContestTest() { Start(); }
  ~WebContestTest() override { server.reset(); }

  // Builds the server anew on the same home, with the contest's message as its only change. The
  // new client follows the port the system chose.
  void Start(std::string message = {}) {
    server.reset();
    server = std::make_unique<CompanionServer>(home.WithRecords({.clock = [this] { return now.load(); },
                                                                 .webPort = 0,
                                                                 .gamePort = 0,
                                                                 .webContestSalt = kSalt,
                                                                 .webContestMessage = std::move(message)}));
    ASSERT_TRUE(server->Start());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->WebPort());
  }

  /// The status of the answer to a submission signed as the game signs it, or with `hash`.
  int Submit(const std::string& name, int score, const std::string& email, std::string hash = {}) {
    const std::string points = std::to_string(score);
    // The hash covers the name, the score's decimal text and the salt, joined without separators;
    // the e-mail is not part of it. A hash passed in replaces it, for submissions signed wrongly
    // on purpose.
    if (hash.empty()) hash = Md5Hex(name + points + kSalt);
    // The parameters are percent-encoded, which keeps "+" and "&" in names and addresses intact: a
    // bare "+" would be read as a space.
    const httplib::Params query{{"name", name}, {"score", points}, {"email", email}, {"hash", hash}};
    return client->Get("/taviq/Contest/AddScore.php?" + httplib::detail::params_to_query_str(query))->status;
  }
  // Without an e-mail no query is sent at all, as for the lists.
  std::string Script(const std::string& script, const std::string& email = {}) {
    const std::string query = email.empty() ? "" : "?" + httplib::detail::params_to_query_str({{"email", email}});
    const auto reply = client->Get("/taviq/Contest/" + script + query);
    EXPECT_EQ(reply->status, 200) << script;
    return reply->body;
  }

  std::atomic<std::time_t> now = kMorning;
  StoreHome home{GetParam()};
  std::unique_ptr<CompanionServer> server;
  std::unique_ptr<httplib::Client> client;
};

INSTANTIATE_TEST_SUITE_P(BothStores, WebContestTest, kBothStores, StoreKindName);

TEST_P(WebContestTest, OnlySignedScoresCountAndEachEmailKeepsItsBestOfTheDayAndOfAllTime) {
  EXPECT_EQ(Submit("Ana", 120, "ana+cricket@mail.invalid"), 200);
  // The hash was made with a different salt, so the answer is 403 and the 999 must not turn up in
  // the lists below.
  EXPECT_EQ(Submit("Ana", 999, "ana+cricket@mail.invalid",
                   Md5Hex("Ana"
                          "999"
                          "another salt")),
            403);
  EXPECT_EQ(Submit("Ben & Co", 90, "ben@mail.invalid"), 200);
  // A lower score later keeps the best; the e-mail is the same whatever its case.
  EXPECT_EQ(Submit("Ana", 60, "ANA+cricket@mail.invalid"), 200);
  EXPECT_EQ(Script("TopScores.php"), "Ana\t120\nBen & Co\t90\n");
  EXPECT_EQ(Script("DailyTopScores.php"), "Ana\t120\nBen & Co\t90\n");
  // The answer is the rank, a line break and the best score; an e-mail without an entry gets "-1"
  // and "0".
  EXPECT_EQ(Script("GetRank.php", "ben@mail.invalid"), "2\n90");

  // The next day starts a fresh daily list; the all-time one stays.
  now += kDay;
  EXPECT_EQ(Submit("Ben & Co", 70, "ben@mail.invalid"), 200);
  EXPECT_EQ(Script("DailyTopScores.php"), "Ben & Co\t70\n");
  // Ben is first today with 70, though his all-time best is 90: the day's rank looks at that day's
  // scores alone.
  EXPECT_EQ(Script("GetDailyTopRank.php", "ben@mail.invalid"), "1\n70");
  EXPECT_EQ(Script("GetDailyTopRank.php", "ana+cricket@mail.invalid"), "-1\n0");
  EXPECT_EQ(Script("GetRank.php", "ana+cricket@mail.invalid"), "1\n120");

  // Malformed submissions keep nothing, however they are signed.
  EXPECT_EQ(Submit("Cal", -5, "cal@mail.invalid"), 400);
  EXPECT_EQ(Submit("Cal", 50, "no address"), 400);
  EXPECT_EQ(Script("GetRank.php", "cal@mail.invalid"), "-1\n0");
}

// The hash binds the name and the score together, but neither where one ends nor the e-mail: what the game cannot
// send is refused, and a score filed first under another's e-mail never shuts her out: her better one takes it.
TEST_P(WebContestTest, ASignedScoreIsNeitherRecutNorLocksAnothersEmail) {
  ASSERT_EQ(Submit("Ana", 120, "ana@mail.invalid"), 200);
  ASSERT_EQ(Submit("Rahul 99", 250, "rahul@mail.invalid"), 200);
  // "Rahul 99" with 250, "Rahul 9" with 9250 and "Rahul 992" with 50 all join to the same text, so
  // this one hash fits each of them.
  const std::string signedAs = Md5Hex(std::string("Rahul 99") + "250" + kSalt);
  // Takes the score as text, so that forms Submit cannot produce, such as "0300", can be sent too.
  const auto send = [&](const std::string& name, const std::string& score, const std::string& email,
                        const std::string& hash = {}) {
    const httplib::Params query{
        {"name", name}, {"score", score}, {"email", email}, {"hash", hash.empty() ? signedAs : hash}};
    return client->Get("/taviq/Contest/AddScore.php?" + httplib::detail::params_to_query_str(query))->status;
  };
  const struct {
    const char* what;
    const char* name;
    const char* score;
    const char* email;
    int status;
  } cases[] = {
      {"cut to a score the game cannot make", "Rahul ", "99250", "rahul@mail.invalid", 400},
      {"cut elsewhere, to a score the game can make", "Rahul 9", "9250", "new@mail.invalid", 200},  // what remains
  };
  for (const auto& test : cases) EXPECT_EQ(send(test.name, test.score, test.email), test.status) << test.what;
  EXPECT_EQ(Submit("Ana", 7, "ana@mail.invalid"), 200);  // her own name's lower score changes nothing
  EXPECT_EQ(Submit("Ana", 300, "ana@mail.invalid"), 200);
  EXPECT_EQ(Script("GetRank.php", "ana@mail.invalid"), "2\n300");
  // Correctly signed but refused: a score must be written without leading zeros, so digits of the
  // name cannot pass as part of it.
  EXPECT_EQ(send("Ana", "0300", "ana@mail.invalid", Md5Hex(std::string("Ana") + "0300" + kSalt)), 400);
  EXPECT_EQ(Submit("Cal", 10'001, "cal@mail.invalid"), 400);
  EXPECT_EQ(send("Rahul 992", "50", "rahul@mail.invalid"), 200);  // a lower score, of a recut name, changes nothing
  EXPECT_EQ(Script("GetRank.php", "rahul@mail.invalid"), "3\n250");

  ASSERT_EQ(Submit("Stranger", 0, "dee@mail.invalid"), 200);
  // The entry belongs to the e-mail, not to the name: 90 beats the 0 filed by "Stranger" and
  // replaces the name along with the score.
  EXPECT_EQ(Submit("Dee", 90, "dee@mail.invalid"), 200) << "the owner of the e-mail is not shut out";
  // Behind 9250, 300 and 250.
  EXPECT_EQ(Script("GetRank.php", "dee@mail.invalid"), "4\n90");
  const std::string top = Script("TopScores.php");
  EXPECT_NE(top.find("Dee\t90\n"), std::string::npos) << top;
  EXPECT_EQ(top.find("Stranger"), std::string::npos) << top;
}

TEST_P(WebContestTest, ListsHoldTenOneLineNamesAndEqualScoresRankByWhoCameFirst) {
  for (int i = 0; i < 12; ++i) {
    // Gives each submission its own second, so that the two scores of 500 have a first and a
    // second.
    now += 1;
    ASSERT_EQ(Submit("Player\t" + std::to_string(i) + "\n", i < 2 ? 500 : 100 + i, fmt::format("p{}@mail.invalid", i)),
              200);
  }
  // Players 2 to 11 score 102 to 111, so the ten lines are the two with 500 and then 111 down to
  // 104.
  const std::string top = Script("TopScores.php");
  EXPECT_TRUE(top.starts_with("Player0\t500\nPlayer1\t500\nPlayer11\t111\n")) << top;
  // Each line has one tab and one line break of its own. Ten of each show that those submitted
  // inside the names are gone and cannot forge a column or a line.
  EXPECT_EQ(std::ranges::count(top, '\n'), 10);
  EXPECT_EQ(std::ranges::count(top, '\t'), 10);
  EXPECT_EQ(Script("GetRank.php", "p1@mail.invalid"), "2\n500");
  // A rank is given beyond the ten listed: the lowest of the twelve scores is 12th.
  EXPECT_EQ(Script("GetRank.php", "p2@mail.invalid"), "12\n102");
  EXPECT_EQ(server::WebContest::ListedName(" \t\r\n "), "UNKN0WN PLAYER");
  // What a list shows another player is UTF-8, without control characters.
  EXPECT_EQ(server::WebContest::ListedName("Bad\xff\xfe name\x1b[2J\x7f"), "Bad\xef\xbf\xbd\xef\xbf\xbd name[2J");
  // 39 letters and a two-byte character make 41 bytes, one over the limit, so the whole character
  // is dropped.
  EXPECT_EQ(server::WebContest::ListedName(std::string(39, 'a') + "\xc3\xa9"), std::string(39, 'a'));
}

TEST_P(WebContestTest, DetailsTellTheStatusAndMessageAndScoresOutliveARestart) {
  // With no message set, the status and its "#" still come.
  EXPECT_EQ(Script("CricketDetails.php", "ana@mail.invalid"), "3#");
  ASSERT_EQ(Submit("Ana", 42, "ana@mail.invalid"), 200);
  Start("Winners of December: Ana, Ben and Cal");
  EXPECT_EQ(Script("CricketDetails.php"), "3#Winners of December: Ana, Ben and Cal");
  EXPECT_EQ(Script("TopScores.php"), "Ana\t42\n");
  // The clock stands still across the restart, so the score still counts for the same day.
  EXPECT_EQ(Script("GetDailyTopRank.php", "ana@mail.invalid"), "1\n42");
  EXPECT_EQ(client->Get("/taviq/Contest/Unknown.php")->status, 404);
}

}  // namespace
}  // namespace taviq
