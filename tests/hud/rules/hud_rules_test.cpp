/*
 * Checks the rules behind the match display by calling them directly, without starting a game.
 * Many cases are rows of input and expected output run through a loop. The result page tests build
 * a MatchEnding with Ending, set further flags on it, and look at the element names and texts that
 * DescribeResult gives back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/ranges.h"
#include "hud/rules/match_facts.h"
#include "hud/rules/mode_score.h"
#include "hud/rules/prices.h"
#include "hud/rules/result_page.h"
#include "hud/rules/rival_table.h"

namespace taviq {
namespace {

using enum GameCompleteType;

TEST(MatchFacts, TellRatesWithTwoDigitsEitherSideOfThePoint) {
  // 45 runs off 27 balls is 45 / 27 * 6 = 10 an over, which projects to 50 over all 5 overs. The
  // last field is the target, 0 for a side batting first.
  const InningsPosition first{"India", 45, 27, 5, 0};
  EXPECT_EQ(DescribeFact(MatchFact::CurrentRunRate, first), "Current Runrate : 10.00");
  EXPECT_EQ(DescribeFact(MatchFact::ProjectedScore, first), "Projected Score : 50");

  // Chasing 39 with 18 made off 18 balls leaves 21 to get from 30 - 18 = 12 balls, and 21 / 12 * 6
  // = 10.50 an over.
  const InningsPosition chase{"SouthAfrica", 18, 18, 5, 39};
  EXPECT_EQ(DescribeFact(MatchFact::CurrAndReqRunRate, chase), "Current Runrate : 06.00\nRequired Runrate : 10.50");
  EXPECT_EQ(DescribeFact(MatchFact::RunsAndBallsInfo, chase), "SouthAfrica required 21 in 12 balls.");
}

TEST(ModeScore, PaysForBoundariesAndChargesForWickets) {
  struct Case {
    int before, runs;
    bool isWicket;
    int multiplier, after, coins;
  };
  // Coins follow the runs off the ball, not the multiplied score: a doubled three scores 6 and
  // pays nothing. A wicket costs 4 points, so 5 falls to 1, while 3 stops at 0 instead of going
  // below.
  for (const Case& ball : {Case{0, 6, false, 2, 12, 2},
                           {0, 5, false, 1, 5, 1},
                           {0, 3, false, 2, 6, 0},
                           {3, 0, true, 1, 0, 0},
                           {5, 0, true, 1, 1, 0}}) {
    ModeScore tally{.score = ball.before, .best = 5};
    EXPECT_EQ(tally.AddBall(ball.runs, ball.isWicket, ball.multiplier), ball.coins);
    EXPECT_EQ(tally.score, ball.after);
    EXPECT_EQ(tally.best, std::max(5, ball.after));
  }
}

TEST(ModeScore, TheClockTicksFasterAsItRunsOut) {
  using enum ClockTick;
  for (auto [seconds, tick] :
       {std::pair{15, Unchanged}, {14, Slow}, {10, Slow}, {9, Unchanged}, {8, Fast}, {0, TimeUp}}) {
    EXPECT_EQ(TickAt(seconds), tick) << seconds;
  }
}

TEST(Prices, FollowTheLengthOfTheMatch) {
  for (auto [overs, price] : {std::pair{2, 50}, {4, 100}, {15, 100}, {20, 300}, {30, 300}, {90, 500}}) {
    EXPECT_EQ(SkipInningsPrice(overs), price) << overs;
  }
  // An odd reward shows the rounding: half of 301 is paid as 150. Four overs pay 0 because
  // twentyOvers is the one reward set here.
  const ProjectConfiguration settings{.twentyOvers = 301};
  EXPECT_EQ(ExhibitionReward(settings, 20, false), 301);
  EXPECT_EQ(ExhibitionReward(settings, 20, true), 150);
  EXPECT_EQ(ExhibitionReward(settings, 4, false), 0);
}

TEST(RivalTable, RanksThePlayerAboveEqualRivalsWhoNeverScoreFive) {
  std::set<int> scores;
  // Rivals score at random, so it takes many fresh tables for each possible value to turn up. A
  // rival can at best equal the player's 6, and that tie must go to the player.
  for (int i = 0; i < 100; ++i) {
    RivalTable table;
    table.PlayBall(6, 5);
    EXPECT_TRUE(table.Ranking().front().IsPlayer());
    for (const RivalTable::Entry& entry : table.Ranking()) scores.insert(entry.score);
  }
  EXPECT_EQ(scores, (std::set{0, 1, 2, 3, 4, 6}));
}

TEST(RivalTable, AKnockedOutRivalTakesNoMoreCatches) {
  RivalTable table;
  const std::vector<std::string> out{table.Ranking().back().name};
  for (int i = 1; i <= 30; ++i) table.PlayCatch(i, out);
  EXPECT_EQ(table.Ranking().back().score, 0);
  EXPECT_GT(table.Ranking()[3].score, 0);
}

MatchEnding Ending(GameCompleteType type, Verdict verdict, bool canOfferBat) {
  return {.type = type, .verdict = verdict, .canOfferBat = canOfferBat, .opponent = "Owls"};
}

TEST(ResultPage, EveryEndingLeadsBackToTheMenuAndOnlyAWinIsClaimed) {
  for (GameCompleteType type : EnumValues<GameCompleteType>()) {
    for (Verdict verdict : {Verdict::Won, Verdict::Lost, Verdict::Tied}) {
      // The three bits of variant run through all mixes of the flags: 5 is binary 101, so
      // canOfferBat and isPremierLeague are set and isDominator is not. The loop condition keeps
      // None out.
      for (int variant = 0; variant < 8 && type != None; ++variant) {
        MatchEnding ending = Ending(type, verdict, variant & 1);
        ending.isDominator = variant & 2;
        ending.isPremierLeague = variant & 4;
        const ResultPage page = *DescribeResult(ending);
        const bool isClaimed = Includes(page.elements, "ClaimReward");
        // A page with a claim button may lack Menu itself, as long as the buttons shown after the
        // claim include it.
        EXPECT_TRUE(Includes(isClaimed ? ButtonsAfterClaim(type) : page.elements, "Menu")) << EnumName(type);
        EXPECT_TRUE(!isClaimed || verdict == Verdict::Won) << EnumName(type);
      }
    }
  }
}

TEST(ResultPage, NamesTheModeThatWasPlayed) {
  struct Case {
    GameCompleteType type;
    Verdict verdict;
    bool canOfferBat;
    const char *title, *info;
  };
  const Case cases[] = {
      {SeriesModeChallengeCompleted, Verdict::Lost, false, "FAILED!", "YOU HAVE LOST A SERIES MODE CHALLENGE!"},
      {SeriesModeChallengeCompleted, Verdict::Lost, true, "YOU HAVE LOST A SERIES MODE CHALLENGE!", ""},
      {SuperSixesCompleted, Verdict::Won, false, "SUCCESS!", "YOU HAVE WON THE SUPER SIXES MODE CHALLENGE!"},
      {MultiplayerModeCompleted, Verdict::Lost, false, "YOU LOST!", "YOU HAVE LOST THE MATCH AGAINST Owls"},
      {TournamentComplete, Verdict::Tied, false, "TIE!", "YOU NEED TO REPLAY THIS MATCH!."},
  };
  // With a bat on offer the sentence moves up into the title and info stays empty, as the first
  // two rows show.
  for (const Case& c : cases) {
    const ResultPage page = *DescribeResult(Ending(c.type, c.verdict, c.canOfferBat));
    EXPECT_EQ(page.title, c.title);
    EXPECT_EQ(page.info, c.info);
    EXPECT_EQ(page.showsOffer, c.canOfferBat);
  }
}

TEST(ResultPage, OnlyAPlayerInTheWebContestIsOfferedItsHighScoresAfterChampionMode) {
  MatchEnding ending = Ending(TimerModeComplete, Verdict::Won, false);
  EXPECT_FALSE(Includes(DescribeResult(ending)->elements, "HighScores"));
  ending.isInContest = true;
  EXPECT_TRUE(Includes(DescribeResult(ending)->elements, "HighScores"));
  // isInContest is still set, so this shows that isDominator outweighs it.
  ending.isDominator = true;
  EXPECT_FALSE(Includes(DescribeResult(ending)->elements, "HighScores"));
}

TEST(ResultPage, AFriendsChallengeWonLeadsToTheMenuWithNeitherStarsNorACoinlessClaim) {
  MatchEnding ending = Ending(ChallengeCompleted, Verdict::Won, false);
  ending.isFriendChallenge = true;
  const ResultPage won = *DescribeResult(ending);
  // The text holds a no-break space; an ordinary one would make the comparison fail.
  EXPECT_EQ(won.info, "CHALLENGE\u00A0COMPLETE!");
  EXPECT_TRUE(Includes(won.elements, "Menu"));
  EXPECT_FALSE(Includes(won.elements, "Stars") || Includes(won.elements, "ClaimReward"));
  ending.verdict = Verdict::Lost;
  EXPECT_EQ(DescribeResult(ending)->info, "YOU HAVE LOST THE CHALLENGE!");
}

}  // namespace
}  // namespace taviq
