/*
 * Follows the cricket scores from a canned feed into the match records that the game keeps. The
 * fixture starts a whole game on an empty data folder, and its tests wait until the manager has
 * filled the featured match, or until an error is logged. The last test needs no game: it hands
 * reply texts straight to a feed of its own and compares the two scores.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "contests/score_feed_manager.h"
#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace taviq {
namespace {

using Feed = ScoreFeedManager;

/// A fresh install, whose own server holds the canned scores.
class ScoreFeedTest : public testing::Test {
 protected:
  // Clears the folder first as well, in case an earlier run ended before its destructor. The game
  // is not built here, so a test can still change the options before Start.
  ScoreFeedTest() {
    std::filesystem::remove_all(root);
    options.engine.dataFolder = root;
  }
  ~ScoreFeedTest() override {
    // The game goes first, because the folder about to be removed is the one it runs on.
    game.reset();
    std::filesystem::remove_all(root);
  }
  void Start() {
    game.emplace(options);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  }
  // Gives null until the match list has arrived. The tests look the match up anew on each check,
  // so they can call this from the first frame on.
  static MatchDetails* Featured() {
    auto& matches = Feed::Instance()->twenty20Matches;
    const auto found = matches.find(Feed::kFeaturedMatchId);
    return found == matches.end() ? nullptr : &found->second;
  }

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("taviq-score-feed-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  GameOptions options;
  std::optional<Driver> game;
};

TEST_F(ScoreFeedTest, KeepsTheTwentyOverMatchesAndFillsTheFeaturedScorecardAndScore) {
  Start();
  Feed& feed = *Feed::Instance();
  // The match list and the scorecard are separate steps: the match can be present while its cards
  // are still empty, so the wait asks for both.
  ASSERT_TRUE(game->Until([] { return Featured() && !Featured()->teamABattingCard.empty(); })) << game->Failure();
  EXPECT_EQ(feed.twenty20Matches.size(), 2u) << "the test match and the one-day match are left out";
  const MatchDetails& match = *Featured();
  EXPECT_EQ(match.teamA, "Harbour Herons");
  EXPECT_TRUE(match.matchStarted);
  ASSERT_EQ(match.teamABattingCard.size(), 2u);
  EXPECT_EQ(match.teamABattingCard[0].name, "Ravi Okonjo");
  EXPECT_EQ(match.teamABattingCard[0].runs, 64);
  EXPECT_FLOAT_EQ(match.teamABattingCard[0].strikRate, 156.09f);
  EXPECT_EQ(match.teamBBattingCard.size(), 1u);
  // "Bowling To" the first side: those are the second side's bowlers.
  ASSERT_EQ(match.teamBBowlingCard.size(), 2u);
  EXPECT_EQ(match.teamBBowlingCard[0].name, "Colm Marsh");
  EXPECT_EQ(match.teamBBowlingCard[0].wickets, 2);
  EXPECT_EQ(match.teamABowlingCard.size(), 1u);

  feed.RequestCricketScore(std::to_string(Feed::kFeaturedMatchId));
  ASSERT_TRUE(game->Until([] { return !Featured()->teamBScore.empty(); })) << game->Failure();
  EXPECT_EQ(Featured()->teamAScore, "171/6");
  EXPECT_EQ(Featured()->teamBScore, "88/3");
  EXPECT_EQ(Featured()->description, "Delta Lions need 84 runs from 57 balls");

  // Every query value is escaped: an id that smuggles in a second id is one unknown id, which nobody answers.
  int squads = 0;
  // The two callbacks add 1 and 10, so the total shows which of them ran: 1 means the plain id
  // alone was answered, while 11 would mean both.
  feed.RequestFantasySquad(std::to_string(Feed::kFeaturedMatchId), [&](const std::string&, float) { ++squads; });
  feed.RequestFantasySquad(std::to_string(Feed::kFeaturedMatchId) + "&unique_id=1",
                           [&](const std::string&, float) { squads += 10; });
  game->Wait(2);
  EXPECT_EQ(squads, 1);

  const int errors = log::Count(log::Level::Error);
  // An absent id and an empty one are treated alike: each of the three calls logs one error.
  feed.RequestCricketScore(std::nullopt);
  feed.RequestFantasySummary("");
  feed.RequestPlayerStat("");
  EXPECT_EQ(log::Count(log::Level::Error), errors + 3) << "an empty id sends nothing and says so";
}

TEST_F(ScoreFeedTest, AWrongKeyGetsNothing) {
  Start();
  // Set before the test first asks for the feed, and the error count is taken before that too, so
  // the refusal is sure to raise it.
  application::SetOption("scoreFeedApiKey", "notthekey0000000000000000000");
  const int errors = log::Count(log::Level::Error);
  Feed::Instance();
  ASSERT_TRUE(game->Until([&] { return log::Count(log::Level::Error) > errors; })) << game->Failure();
  // Leaves time for a late reply to fill the list before it is checked to be empty.
  game->Wait(1);
  EXPECT_TRUE(Feed::Instance()->twenty20Matches.empty());
}

TEST(ScoreFeedReplies, AScoreTextChangesOnlyTheSidesWhoseWordsHoldASlash) {
  const struct {
    const char* score;
    const char* teamA;
    const char* teamB;
  } cases[] = {
      {"Herons 171/6 v Lions 88/3 *", "171/6", "88/3"},
      {"Herons 171/6 v Lions", "171/6", "-"},               // the second side has yet to bat
      {"Herons 12/0 171/6 V Lions 88/3", "171/6", "88/3"},  // the later word wins
      {"Herons 171/6 vs Lions 88/3", "-", "-"},             // no separator, no score
      {"A 1/0 v B 2/0 v C 3/0", "-", "-"},                  // three sides is none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Feed feed;
    feed.twenty20Matches.emplace(5, MatchDetails(5, "", "Herons", "Lions", true));
    MatchDetails& match = feed.twenty20Matches.at(5);
    // The dash is a mark, not a score: where it survives, the reply left that side alone.
    match.teamAScore = match.teamBScore = "-";
    // A score reply does not say which match it belongs to; it goes to the one named here.
    feed.RequestMatchID(5);
    // The second argument is the progress of the download. Only at 1 is the text read, so the same
    // call with 0.5 below leaves both scores as they are.
    feed.FetchCricketScoreData(std::string(R"({"score": ")") + c.score + R"(", "description": ""})", 1);
    EXPECT_EQ(match.teamAScore, c.teamA);
    EXPECT_EQ(match.teamBScore, c.teamB);
    feed.FetchCricketScoreData(R"({"score": "X 9/9 v Y 9/9"})", 0.5f);
    EXPECT_EQ(match.teamAScore, c.teamA) << "a reply still arriving changes nothing";
  }
}

}  // namespace
}  // namespace taviq
