/*
 * Checks the score client from its text parsers up to a full exchange with a server. The parsers
 * and the signature are tested on plain strings first. The fixture then runs the client in a game
 * whose web scripts are faked: a test sets the answers, calls the client, waits for a number of
 * requests and looks at the client's fields. The last test drops the fakes and sends a score
 * through the driver's default server.
 */
#include "contests/custom_scores.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/digest.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "framework/online_links.h"
#include "multiplayer/fake_services.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::Field;
using Status = CustomScores::eStatus;
using ContestStatus = CustomScores::ContestStatus;

TEST(ScoreReplies, ListsRanksAndDetailsAreReadAsTheScriptsWriteThem) {
  const auto names = [](std::string_view text) {
    std::vector<std::string> found;
    const std::vector<ScoreListEntry> entries = ParseScoreList(text).value();
    for (const ScoreListEntry& entry : entries) found.push_back(entry.username);
    return found;
  };
  EXPECT_THAT(names("Ana\t50\nBen\t40\nCal"), ElementsAre("Ana", "Ben"));  // a last name without a score goes
  // Empty pieces are skipped, so neither leading line breaks nor a doubled tab shifts a score away
  // from its name.
  EXPECT_THAT(names("\n\nAna\t\t50\n"), ElementsAre("Ana"));
  // The rank is the place in the list, counted from 1, as the text carries none.
  EXPECT_EQ(ParseScoreList("Ana\t50\nBen\t40\n")->back().rank, 2);
  // A score that is no number refuses the whole list, not just its own entry.
  EXPECT_EQ(ParseScoreList("Ana\tfifty"), std::nullopt);

  EXPECT_EQ(ParseRankReply("12\n340")->rank, 12);
  EXPECT_EQ(ParseRankReply("12\n340")->score, 340);
  for (const char* malformed : {"", "12", "12\nabc", "x\n3"}) EXPECT_EQ(ParseRankReply(malformed), std::nullopt);

  struct Case {
    const char* reply;
    std::optional<ContestStatus> status;
    std::optional<std::string> message;
  };
  // The number before "#" picks the status and the rest is the message. Without "#" there is no
  // message, while "1#" gives an empty one. An unlisted number such as 7 becomes NONE and keeps
  // its text, but "open" refuses the reply.
  for (const Case& test : {Case{"3#Winners: Ana", ContestStatus::AVAILABLE, "Winners: Ana"},
                           Case{"2", ContestStatus::CLOSED, std::nullopt}, Case{"1#", ContestStatus::COMINGSOON, ""},
                           Case{"7#x", ContestStatus::NONE, "x"}, Case{"open#x", std::nullopt, std::nullopt}}) {
    const std::optional<DetailsReply> reply = ParseDetailsReply(test.reply);
    EXPECT_EQ(reply ? std::optional(reply->status) : std::nullopt, test.status) << test.reply;
    if (reply) {
      EXPECT_EQ(reply->winnerMessage, test.message) << test.reply;
    }
  }
  EXPECT_EQ(SignScore("Ana", 120, "salt"), Md5Hex("Ana120salt"));
}

/// The score client on a bare scene of the game, against web scripts that say what the test tells them.
class CustomScoresTest : public testing::Test {
 protected:
  // Stage() runs while the driver's options are being built, so the scene is registered before the
  // game starts in it.
  CustomScoresTest() : game({.server = scripts.Url(), .firstScene = Stage()}) {
    GameManager::Instance()->isFirstTimeMenuLoaded = true;  // as in a stadium: no details at creation
    SceneObject& object = SceneObject::Create("Scores");
    object.KeepAcrossScenes();
    scores = &object.Add<CustomScores>();
  }

  static std::string Stage() {
    scenes::Register("ScoresStage", [] {});
    return "ScoresStage";
  }
  void Answer(const std::string& script, std::string body) {
    scripts.Answer("/taviq/Contest/" + script, std::move(body));
  }
  // Takes the total number of requests since the start or the last Forget, not the number of new
  // ones. The short wait afterwards gives the last reply time to reach the client, since a request
  // is counted before its answer is handled. A failed ASSERT_TRUE leaves this helper only, and the
  // test goes on.
  void WaitFor(size_t requests) {
    ASSERT_TRUE(game.Until([&] { return scripts.Requests().size() >= requests; }, 10));
    game.Wait(0.2f);
  }

  // Must stay above game: members are built in this order, and the driver needs the address of the
  // running scripts.
  FakeServices scripts;
  Driver game;
  CustomScores* scores = nullptr;
};

TEST_F(CustomScoresTest, ASubmissionEscapesEveryValueButSignsTheNameAsTyped) {
  Answer("AddScore.php", "OK");
  Answer("GetRank.php", "4\n120");
  Answer("GetDailyTopRank.php", "2\n120");
  scores->SubmitScore(120, "Ben & Co", "ben+1&x@mail.invalid");
  // The status changes within the call, before any reply has come.
  EXPECT_EQ(scores->status, Status::STARTED);
  WaitFor(3);

  const std::vector<std::string> sent = scripts.Requests("AddScore.php");
  ASSERT_EQ(sent.size(), 1u);
  // Unescaped, the "&" in the name would end the field and the "+" in the address would be read as
  // a space.
  EXPECT_THAT(sent[0], testing::HasSubstr("name=Ben%20%26%20Co&score=120&email=ben%2B1%26x%40mail.invalid&hash="));
  const httplib::Params fields = scripts.LastFields("AddScore.php");
  // The signature covers the name as typed, "Ben & Co120" plus the salt, and not its escaped form.
  EXPECT_EQ(fields.find("hash")->second, Md5Hex("Ben & Co120" + WebContestSalt()));
  EXPECT_THAT(scripts.Requests("GetRank.php"), ElementsAre(testing::HasSubstr("email=ben%2B1%26x%40mail.invalid")));
  EXPECT_EQ(scores->dailyRank, 2);
  EXPECT_EQ(scores->score, 120);

  // Without this the three earlier requests would satisfy WaitFor(1) at once.
  scripts.Forget();
  scores->SubmitScore(7, "", "");
  WaitFor(1);
  EXPECT_EQ(scripts.LastFields("AddScore.php").find("name")->second, "UNKN0WN PLAYER");
  EXPECT_EQ(scripts.LastFields("AddScore.php").find("hash")->second, Md5Hex("UNKN0WN PLAYER7" + WebContestSalt()));
  EXPECT_EQ(scores->username, "UNKN0WN PLAYER");
}

TEST_F(CustomScoresTest, TheListsPutAPlayerBelowTheTopAfterItAndAMalformedReplyIsAFailure) {
  Answer("TopScores.php", "Ana\t500\nBen\t400\nCal");
  // Collects every callback, so a list call that reported twice or not at all would show.
  std::vector<bool> told;
  // Rank 11 lies outside the top ten, so the player's own row, with the high score 90, is added
  // after Ana and Ben; Cal has no score and is dropped.
  scores->rank = 11;
  scores->username = "Dev";
  scores->highscore = 90;
  scores->GetAllTimeScore([&](bool ok) { told.push_back(ok); });
  WaitFor(1);
  EXPECT_THAT(told, ElementsAre(true));
  EXPECT_EQ(scores->status, Status::SUCCESS);
  EXPECT_THAT(scores->users, ElementsAre(Field(&ScoreListEntry::rank, 1), Field(&ScoreListEntry::rank, 2),
                                         Field(&ScoreListEntry::username, "Dev")));
  EXPECT_EQ(scores->users.back().rank, 11);
  EXPECT_EQ(scores->users.back().score, 90);

  // Tenth or better, the player is in the list already.
  scores->dailyRank = 10;
  Answer("DailyTopScores.php", "Ana\tfive hundred\n");
  scores->GetDailyTimeScore([&](bool ok) { told.push_back(ok); });
  WaitFor(2);
  EXPECT_THAT(told, ElementsAre(true, false));
  EXPECT_EQ(scores->status, Status::FAILED);
  EXPECT_TRUE(scores->dailyUsers.empty());

  // One line lacks the score, so the reply is refused and the rank goes from 11 to -1 instead of
  // becoming 3.
  Answer("GetRank.php", "3");
  scores->GetPlayerWeeklyScore();
  WaitFor(3);
  EXPECT_EQ(scores->rank, -1);
  EXPECT_EQ(scores->status, Status::FAILED);

  Answer("CricketDetails.php", "open#Come and play");
  scores->GetContestInfo();
  EXPECT_EQ(scores->currentStatus, ContestStatus::LOADING);
  WaitFor(4);
  EXPECT_EQ(scores->currentStatus, ContestStatus::NONE);
  // The text after "#" is not kept when the status before it cannot be read.
  EXPECT_TRUE(scores->winnerMessage.empty());
  Answer("CricketDetails.php", "3#Come and play");
  scores->GetContestInfo();
  WaitFor(5);
  EXPECT_EQ(scores->currentStatus, ContestStatus::AVAILABLE);
  EXPECT_EQ(scores->winnerMessage, "Come and play");
}

TEST(CustomScoresOnTheServer, ASignedScoreReachesBothListsWithThePlayersRank) {
  scenes::Register("ScoresStage", [] {});
  Driver game({.firstScene = "ScoresStage"});
  GameManager::Instance()->isFirstTimeMenuLoaded = true;
  SceneObject& object = SceneObject::Create("Scores");
  object.KeepAcrossScenes();
  auto& scores = object.Add<CustomScores>();
  scores.SubmitScore(321, "Ana", "ana@mail.invalid");
  // Both ranks arrive in replies after the submission, so positive values show that the server has
  // stored the score.
  ASSERT_TRUE(game.Until([&] { return scores.rank > 0 && scores.dailyRank > 0; }, 10));
  EXPECT_EQ(scores.score, 321);
  bool fetched = false;
  scores.GetDailyTimeScore([&](bool ok) { fetched = ok; });
  ASSERT_TRUE(game.Until([&] { return fetched; }, 10));
  // Exactly one row is expected: a player within the top ten must not be added a second time below
  // the list.
  EXPECT_THAT(scores.dailyUsers, ElementsAre(Field(&ScoreListEntry::username, "Ana")));
  EXPECT_EQ(scores.dailyUsers[0].score, 321);
}

}  // namespace
}  // namespace taviq
