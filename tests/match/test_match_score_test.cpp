/*
 * Builds matches straight from lists of innings and checks what TestMatchScore derives from them:
 * the result, the follow-on, the wording and the stored string. User and Other make innings of
 * India and Australia, all out unless told otherwise, and Match sets them in a match whose time is
 * up with 15 overs bowled. An innings still in play is not in the list; its runs are passed in
 * with the totals.
 */
#include "match/test_match/test_match_score.h"

#include <gtest/gtest.h>

namespace taviq {
namespace {

constexpr Nation kUser = Nation::India;
constexpr Nation kOther = Nation::Australia;

InningsData User(int runs, int wickets = 10) { return {kUser, runs, wickets, "9.4"}; }
InningsData Other(int runs, int wickets = 10) { return {kOther, runs, wickets, "12"}; }

TestMatchScore Match(std::vector<InningsData> innings, int oversBowled = 4) {
  return {3, oversBowled, std::move(innings), kUser, kOther, false};
}

TEST(TestMatchScore, DecidesTheResult) {
  using enum WinningCondition;
  const struct {
    const char* story;
    TestMatchScore match;
    int liveRunsOfOther;
    WinningCondition result;
  } cases[] = {
      {"chase level", Match({User(250), Other(300), User(200)}), 150, NONE},
      {"chase complete", Match({User(250), Other(300), User(200)}), 151, LOST},
      {"innings victory", Match({User(400), Other(100), Other(100)}), 0, WON},
      {"all out short", Match({User(250), Other(300), User(200), Other(149)}), 0, WON},
      {"all out level", Match({User(250), Other(300), User(200), Other(150)}), 0, DRAW},
      {"time up early", Match({User(250)}, 15), 10, DRAW},
      {"batted the time out", Match({User(250), Other(300), User(200), Other(90, 8)}, 15), 0, DRAW},
      {"all out on the last ball", Match({User(250), Other(300), User(200), Other(90)}, 15), 0, WON},
  };
  for (const auto& [story, match, live, result] : cases) {
    // In the level chase 300 + 150 equals 250 + 200, so play goes on; at 151 the user has lost.
    // Being all out is judged before time, which is why 90 all out with 15 overs gone is a win.
    EXPECT_EQ(match.Result({match.Totals().a, match.Totals().b + live}), result) << story;
  }
}

TEST(TestMatchScore, OffersTheFollowOnOnlyToTheUserWithMoreThanTheLead) {
  EXPECT_TRUE(Match({User(51), Other(30)}).CanEnforceFollowOn());
  // A lead of exactly 20 is not enough; 51 - 30 = 21 is.
  EXPECT_FALSE(Match({User(50), Other(30)}).CanEnforceFollowOn());
  EXPECT_FALSE(Match({Other(300), User(30)}).CanEnforceFollowOn());
}

TEST(TestMatchScore, WordsTheStateOfTheMatch) {
  const TestMatchScore fourth = Match({User(250), Other(300), User(200, 6)});
  // 450 - 300 + 1 = 151. The 200 carries (d) because it closed with six wickets down.
  EXPECT_EQ(fourth.LeadText({450, 300}, false), "Australia needs 151");
  EXPECT_EQ(fourth.InningsText(true), " 250 200(d)");
  const TestMatchScore third = Match({User(250), Other(300)});
  EXPECT_EQ(third.LeadText({260, 300}, true), "India trail by 40");
  EXPECT_EQ(third.LeadText({250, 300}, false), "Australia lead by 50");
  EXPECT_EQ(third.LeadText({300, 300}, true), "");
}

TEST(TestMatchScore, ReadsBackWhatItWroteAndNothingDamaged) {
  const TestMatchScore match = Match({User(250), Other(31, 2)});
  EXPECT_EQ(match.Serialize(), "3,4,India@9.4@250@10#Australia@12@31@2,India,Australia,0");
  EXPECT_EQ(TestMatchScore::Parse(match.Serialize()), match);
  EXPECT_EQ(TestMatchScore::Parse(Match({}).Serialize()), Match({}));
  // A first number of 0, a missing wicket count and an unknown nation each refuse the whole
  // string; nothing is filled in.
  for (const char* damaged : {"", "3,4,,India,Australia", "0,0,,India,Australia,1", "3,x,,India,Australia,1",
                              "3,4,India@9.4@250,India,Australia,1", "3,4,,Atlantis,Australia,1"}) {
    EXPECT_FALSE(TestMatchScore::Parse(damaged)) << damaged;
  }
}

}  // namespace
}  // namespace taviq
