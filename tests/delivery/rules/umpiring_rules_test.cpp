/*
 * Checks the umpire's and scorer's decisions as plain functions, without a running match: wides,
 * limits on the bowler, leg before, referrals and the score of a ball. Most cases are tables whose
 * rows sit just inside and just outside a limit. On failure the leg-before and scoring tables
 * print the row's index.
 */
#include <gtest/gtest.h>

#include "delivery/rules/bowling_rules.h"
#include "delivery/rules/outcome.h"

namespace taviq {
namespace {

constexpr float kStumps = -8.9f;

TEST(BowlingRules, WidesDependOnTheHandAndTheFormOfTheGame) {
  const struct {
    float towardsLeg;
    bool isLongForm, offSideWide, legSideWide;
  } kBalls[] = {{-1.33f, false, true, false}, {-1.31f, false, false, false}, {0.24f, false, false, false},
                {0.3f, false, false, true},   {0.3f, true, false, false},    {1.33f, true, false, true}};
  // Offsets are written for a right-hander, whose leg side is +x, and mirrored for a left-hander.
  // The off-side limit is 1.32, so -1.33 is wide and -1.31 is not. Down leg the short form allows
  // 0.25, while the long form lets 0.3 pass and calls 1.33.
  for (const bool isLeftHanded : {false, true}) {
    const float leg = isLeftHanded ? -1 : 1;
    for (const auto& ball : kBalls) {
      const BallLine line{kStumps + leg * ball.towardsLeg, kStumps, 1.32f, isLeftHanded};
      EXPECT_EQ(IsOffSideWide(line), ball.offSideWide) << ball.towardsLeg;
      EXPECT_EQ(IsLegSideWide(line, kStumps + leg * 0.25f, ball.isLongForm), ball.legSideWide) << ball.towardsLeg;
    }
  }
}

TEST(BowlingRules, StarsCapThePaceAndSpinnersTurnOneWay) {
  // With no stars the top speed falls from 30 to 24; two stars already allow the full range.
  EXPECT_FLOAT_EQ(CapSpeedByStars({20, 30}, 0).max, 24);
  EXPECT_FLOAT_EQ(CapSpeedByStars({20, 30}, 2).max, 30);
  EXPECT_EQ(SwingMeterRange(BowlingStyle::LeftArmLegSpin, false).max, 0.5f);
  EXPECT_EQ(SwingMeterRange(BowlingStyle::RightArmOffSpin, true).min, 1);
  EXPECT_EQ(SwingMeterRange(BowlingStyle::RightArmPace, true).At(0.25f), 0.25f);
}

// A height of 0.8 is still out and 0.81 is not. Pitching 0.3 towards +x is outside leg for a
// right-hander, which saves him, but outside off for a left-hander, which does not. With no
// pitching point that test is passed over.
TEST(Outcome, LegBefore) {
  const struct {
    LbwAppeal appeal;
    bool isOut;
  } kAppeals[] = {{{kStumps, {kStumps, 0.8f, 0}, kStumps, false}, true},
                  {{kStumps, {kStumps, 0.81f, 0}, kStumps, false}, false},
                  {{kStumps, {kStumps + 0.2f, 0.4f, 0}, kStumps, false}, false},
                  {{kStumps + 0.3f, {kStumps, 0.4f, 0}, kStumps, false}, false},
                  {{kStumps + 0.3f, {kStumps, 0.4f, 0}, kStumps, true}, true},
                  {{kStumps - 0.3f, {kStumps, 0.4f, 0}, kStumps, true}, false},
                  {{std::nullopt, {kStumps, 0.4f, 0}, kStumps, true}, true}};
  for (const auto& row : kAppeals) EXPECT_EQ(IsLegBefore(row.appeal), row.isOut) << &row - kAppeals;
}

TEST(Outcome, ThirdUmpireOnlyGetsCloseCalls) {
  // The first value must be present and under 3, and the other two near each other: 1.1 apart is
  // close, 50 apart is not.
  EXPECT_TRUE(IsCloseCall(2.9f, 50, 48.9f));
  EXPECT_FALSE(IsCloseCall(3, 50, 50));
  EXPECT_FALSE(IsCloseCall(2.9f, 50, 0));
  EXPECT_FALSE(IsCloseCall(std::nullopt, 50, 50));
}

TEST(Outcome, ScoresRunsExtrasAndWickets) {
  using enum BallType;
  using W = WicketType;
  using B = ByesType;
  // The final flag credits runs to the batsman; without it they are extras, and a valid ball with
  // no byes named becomes a bye. A wide or no-ball adds one, so a wide with 4 run costs 5. A catch
  // cancels the runs, a run-out keeps them. A stumping stands on a wide but is dropped on a
  // no-ball.
  const struct {
    BallFacts facts;
    BallScore score;
  } kBalls[] = {
      {{Valid, W::None, B::None, 4, true}, {W::None, B::None, 4, 0}},
      {{Valid, W::None, B::LegBye, 2, false}, {W::None, B::LegBye, 0, 2}},
      {{Valid, W::None, B::None, 1, false}, {W::None, B::Bye, 0, 1}},
      {{Valid, W::Caught, B::None, 1, true}, {W::Caught, B::None, 0, 0}},
      {{Valid, W::Runout, B::None, 1, true}, {W::Runout, B::None, 1, 0}},
      {{Wide, W::None, B::None, 4, false}, {W::None, B::None, 0, 5}},
      {{Wide, W::Stumped, B::Bye, 0, false}, {W::Stumped, B::Bye, 0, 1}},
      {{LegNoBall, W::None, B::None, 6, true}, {W::None, B::None, 6, 1}},
      {{LegNoBall, W::Stumped, B::Bye, 1, false}, {W::None, B::Bye, 0, 2}},
      {{HighNoBall, W::Runout, B::None, 0, false}, {W::Runout, B::None, 0, 1}},
  };
  for (const auto& row : kBalls) EXPECT_EQ(ScoreBall(row.facts), row.score) << &row - kBalls;
}

}  // namespace
}  // namespace taviq
