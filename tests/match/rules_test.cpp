/*
 * Checks small match rules by calling them directly, with no game running. The queue and boundary
 * tests walk tables of inputs and expected results, each queue row on a new queue. The commentary
 * test keeps its state between calls, so the order of its calls decides what it expects.
 */
#include <gmock/gmock.h>

#include <set>

#include "match/commentary/commentary_variants.h"
#include "match/records/squads.h"
#include "match/rules/boundary.h"
#include "match/rules/made_up_innings.h"
#include "match/screen_queue.h"

namespace taviq {
namespace {

using testing::ElementsAre;

std::vector<UIScreenID> ScreensOf(const ScreenQueue& queue) {
  std::vector<UIScreenID> screens;
  for (const ScreenQueue::Entry& entry : queue.Entries()) screens.push_back(entry.screen);
  return screens;
}

TEST(ScreenQueue, AdmitsByItsRules) {
  using enum UIScreenID;
  // A repeated screen is dropped, and GameOver or ChallengeComplete lets nothing in after it. In
  // the two test-match rows SessionOver stands alone until GameOver replaces it.
  const struct {
    bool isTest;
    std::vector<UIScreenID> added, shown;
  } cases[] = {
      {false, {BowlerSelection, ScoreCard, BowlerSelection}, {BowlerSelection, ScoreCard}},
      {false, {BowlerSelection, SessionOver, ScoreCard}, {BowlerSelection, SessionOver, ScoreCard}},
      {false, {GameOver, SessionOver}, {GameOver}},
      {false, {ChallengeComplete, GameOver}, {ChallengeComplete}},
      {true, {BowlerSelection, SessionOver, ScoreCard}, {SessionOver}},
      {true, {SessionOver, GameOver, SessionOver}, {GameOver}},
  };
  for (const auto& [isTest, added, shown] : cases) {
    ScreenQueue queue;
    for (UIScreenID screen : added) queue.Add(screen, true, isTest);
    EXPECT_EQ(ScreensOf(queue), shown);
  }
}

TEST(Boundary, RunsGoByWhereTheBallEndedAndFirstLanded) {
  const struct {
    // A ball that ends at 80 but landed at 75.9 is four; landing at 76 makes it six.
    float ended, landed;
    int runs;
  } cases[] = {{76, 76, 6}, {80, 75.9f, 4}, {75.9f, 70, 3}, {54, 5, 3}, {45, 5, 2}, {25, 5, 1}, {24.9f, 5, 0}};
  for (const auto& [ended, landed, runs] : cases) EXPECT_EQ(RunsByDistance({}, ended, landed), runs) << ended;
  EXPECT_EQ(SixDistanceBand(180.9f).longest, 99);
  EXPECT_EQ(SixDistanceBand(181).shortest, 100);
  EXPECT_EQ(SixDistanceBand(351).longest, 149);
  // A draw that two devices share gives a length in the band, and the draws cover it.
  std::set<int> lengths;
  for (uint32_t draw = 0; draw < 200; ++draw) {
    const int metres = SixDistanceOfDraw({100, 124}, draw * 7919u);
    EXPECT_GE(metres, 100);
    EXPECT_LE(metres, 124);
    lengths.insert(metres);
  }
  EXPECT_EQ(lengths.size(), 25u) << "the whole band is drawn";
}

TEST(MadeUpInnings, SpreadsTheWicketsOverWhatIsLeft) {
  EXPECT_EQ(BallsPerMadeUpWicket(30, 6), 6);
  EXPECT_EQ(BallsPerMadeUpWicket(120, 2), 12);
  EXPECT_EQ(BallsPerMadeUpWicket(120, 10), 6);
  EXPECT_FLOAT_EQ(BoundaryChance(2, GameDiffulty::Hard), 0.4f);
}

TEST(Squads, AChallengeBringsItsPlayersInAndOrdersOnlyItsBatsmen) {
  std::vector<int> batting = {1, 2, 3, 4}, bowling = batting;
  ApplyChallengeOrder(batting, {3, 9}, true);
  ApplyChallengeOrder(bowling, {3, 9}, false);
  // Player 9 is not in the list and takes the slot of 2. Batting then moves 3 and 9 to the front
  // in the challenge's order, while bowling leaves the others in their slots.
  EXPECT_THAT(batting, ElementsAre(3, 9, 1, 4));
  EXPECT_THAT(bowling, ElementsAre(1, 9, 3, 4));
}

TEST(CommentaryVariants, RotatesTheFrequentLinesAndDrawsTheOthers) {
  using enum CommentType;
  int intro = 0, hitSix = 96;
  CommentaryVariants variants;
  std::vector<CommentType> fours;
  // The rotation has five steps and the fifth gives FOUR_1 again, so FOUR_1 comes twice running
  // before FOUR_2.
  for (int i = 0; i < 7; ++i) fours.push_back(variants.Choose(FOUR_1, 5, 0, {intro, hitSix}));
  EXPECT_THAT(fours, ElementsAre(FOUR_1, FOUR_2, FOUR_3, FOUR_4, FOUR_1, FOUR_1, FOUR_2));

  // Each line owns 33 percent: 32 / 33 is 0, 98 / 33 is 2, and 99 / 33 is 3, past the third line,
  // which falls back to the first.
  for (const auto& [percent, line] : {std::pair{32, WIDE_1}, {33, WIDE_2}, {98, WIDE_3}, {99, WIDE_1}}) {
    EXPECT_EQ(variants.Choose(WIDE_1, 4, percent, {intro, hitSix}), line);
  }

  std::vector<CommentType> openings;
  // Each match gets a new CommentaryVariants, so the rotation is carried by the caller's intro.
  for (int match = 0; match < 4; ++match)
    openings.push_back(CommentaryVariants().Choose(INTRO_1, 4, 0, {intro, hitSix}));
  EXPECT_THAT(openings, ElementsAre(INTRO_1, INTRO_2, INTRO_3, INTRO_1));
}

}  // namespace
}  // namespace taviq
