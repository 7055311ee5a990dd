#include <gtest/gtest.h>

#include <map>
#include <string>

#include "players/ai/batting_intent.h"
#include "players/ai/running.h"
#include "players/ai/skills.h"
#include "players/ai/tactics.h"
#include "players/shot_variant.h"

namespace taviq {
namespace {

std::map<ShotTiming, int> TimingPercentages(float rating, bool isAtTheStumps = false, TimingShares shares = {}) {
  BattingAI skill;
  skill.BuildStats(rating, shares);
  std::map<ShotTiming, int> counts;
  for (int roll = 0; roll < 100; ++roll) ++counts[skill.TimingFor(roll, isAtTheStumps)];
  return counts;
}

TEST(Skills, WhatABatsmanLacksGoesHalfToLateShotsAndHalfToMisses) {
  using enum ShotTiming;
  using Counts = std::map<ShotTiming, int>;
  EXPECT_EQ(TimingPercentages(60), (Counts{{GOOD, 24}, {PERFECT, 12}, {LATE_BUT_GOOD, 24}, {LATE, 20}, {MISS, 20}}));
  EXPECT_EQ(TimingPercentages(250), (Counts{{GOOD, 40}, {PERFECT, 20}, {LATE_BUT_GOOD, 40}}));
  EXPECT_EQ(TimingPercentages(-5), (Counts{{LATE, 50}, {MISS, 50}}));
}

TEST(Skills, AStraightBallBeatsEvenTheBestNowAndThen) {
  using enum ShotTiming;
  using Counts = std::map<ShotTiming, int>;
  EXPECT_EQ(TimingPercentages(100, true), (Counts{{GOOD, 40}, {PERFECT, 20}, {LATE_BUT_GOOD, 37}, {MISS, 3}}));
  // Shares as the difficulty table has them leave a good batsman nothing to miss but the straight ball.
  constexpr TimingShares kGenerous{0.54f, 0.14f, 0.4f};
  EXPECT_EQ(TimingPercentages(85, false, kGenerous)[MISS], 0);
  EXPECT_EQ(TimingPercentages(85, true, kGenerous)[MISS], 4);
  // A poor batsman misses as often as he would anyway.
  EXPECT_EQ(TimingPercentages(40, true), TimingPercentages(40));
}

TEST(Skills, AStrokeThatKeepsFewerMissesMeetsTheRestLateButWell) {
  using enum ShotTiming;
  BattingAI skill;
  skill.BuildStats(60, {});
  std::map<ShotTiming, int> none, all;
  for (int roll = 0; roll < 100; ++roll) {
    ++none[skill.TimingFor(roll, true, 0)];
    ++all[skill.TimingFor(roll, true, 1)];
  }
  // The 20 misses of what his rating lacks cover the straight ball's 7.
  EXPECT_EQ(all, TimingPercentages(60, true));
  EXPECT_EQ(all[MISS], 20);
  EXPECT_EQ(none[MISS], 0);
  EXPECT_EQ(none[LATE_BUT_GOOD], all[LATE_BUT_GOOD] + 20);
  EXPECT_EQ(none[LATE], all[LATE]);
  int half = 0;
  for (int roll = 0; roll < 100; ++roll) half += skill.TimingFor(roll, true, 0.5f) == MISS;
  EXPECT_EQ(half, 10);
}

// Overs of 6 balls; a twenty-over innings has 120.
TEST(BattingIntent, RiskFollowsTheFormTheOversLeftAndTheWicketsInHand) {
  const auto at = [](int overs, int ballsLeft, int wicketsInHand, int runsToWin = 0) {
    return Aggression({overs * 6, ballsLeft, wicketsInHand, runsToWin});
  };
  const float test = Aggression({0, 0, 10, 0});
  const float twentyMiddle = at(20, 60, 7);
  EXPECT_LT(test, 0.15f);
  EXPECT_EQ(Aggression({0, 0, 2, 0}), test);
  // The shorter the innings, the more from the start.
  EXPECT_GT(at(3, 18, 10), at(20, 120, 10));
  EXPECT_GT(at(20, 120, 10), at(50, 300, 10));
  EXPECT_GT(at(20, 60, 7), test);
  // The last overs are for hitting, the more so the fewer are left, whatever the wickets.
  EXPECT_GT(at(20, 24, 7), twentyMiddle + 0.1f);
  EXPECT_GT(at(20, 3, 7), at(20, 24, 7));
  EXPECT_GT(at(20, 3, 2), twentyMiddle);
  // Early wickets make him careful, and so do late ones: seven down with five overs left, he bats to last them.
  EXPECT_LT(at(20, 90, 4), 0.8f * at(20, 90, 9));
  EXPECT_LT(at(20, 30, 3), 0.8f * at(20, 30, 8));
  EXPECT_EQ(at(20, 90, 9), at(20, 90, 10));
  // He holds back for the wickets that the overs left would cost, not for a test's, nor with the side still whole.
  EXPECT_EQ(Caution({0, 0, 2, 0}), 1);
  EXPECT_EQ(Caution({120, 120, 10, 0}), 1);
  EXPECT_EQ(Caution({120, 30, 8, 0}), 1);
  EXPECT_LT(Caution({120, 30, 3, 0}), 0.5f);
  // A chase asks what its rate asks.
  EXPECT_GT(at(20, 60, 7, 150), at(20, 60, 7, 75));
  EXPECT_LT(at(20, 60, 7, 30), twentyMiddle);
  for (const float a : {at(20, 1, 1, 400), at(20, 120, 0, 1)}) {
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 1);
  }
}

TEST(BattingIntent, TheMoreHeRisksTheMoreHeLoftsAndTheLessHeBlocks) {
  float lastLoft = -1, lastBlock = 2;
  for (const float a : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f}) {
    const StrokeOdds odds = OddsFor(a);
    EXPECT_GT(odds.loft, lastLoft) << a;
    EXPECT_LT(odds.block, lastBlock) << a;
    EXPECT_LE(odds.loft + odds.block, 1) << a;
    lastLoft = odds.loft;
    lastBlock = odds.block;
  }
  EXPECT_LT(OddsFor(0.1f).loft, 0.05f);
  EXPECT_GT(OddsFor(0.1f).block, 0.3f);
  EXPECT_GT(OddsFor(0.9f).loft, 0.4f);
  EXPECT_LT(OddsFor(0.9f).block, 0.01f);

  using enum StrokeKind;
  for (const float a : {0.0f, 0.5f, 1.0f}) {
    EXPECT_LT(MissShare(Block, a), MissShare(Ground, a)) << a;
    EXPECT_LT(MissShare(Ground, a), MissShare(Loft, a)) << a;
    EXPECT_LE(MissShare(Loft, a), 1) << a;
  }
  EXPECT_GT(MissShare(Loft, 1), MissShare(Loft, 0));

  // Late at a straight ball, only a slog misses it altogether, and the more so the harder it is swung.
  for (const float a : {0.0f, 0.5f, 1.0f}) {
    EXPECT_EQ(LateMissShare(Block, a), 0) << a;
    EXPECT_EQ(LateMissShare(Ground, a), 0) << a;
    EXPECT_GT(LateMissShare(Loft, a), 0) << a;
    EXPECT_LE(LateMissShare(Loft, a), 1) << a;
  }
  EXPECT_GT(LateMissShare(Loft, 1), LateMissShare(Loft, 0) + 0.4f);
  EXPECT_EQ(LateMissShare(Loft, 7), LateMissShare(Loft, 1));
}

// A bowler batting with his side's wickets running out and overs to last blocks the straight ball and keeps it out;
// a batsman, or a bowler with nothing to last for, plays as his side's caution has him play.
TEST(BattingIntent, ATailEnderGuardsHisWicketWhileThereAreOversToLast) {
  constexpr float kBowler = 20, kBatsman = 70;
  const auto bowledPercent = [](float rating, float guard) {
    BattingAI skill;
    skill.BuildStats(rating, {});
    int misses = 0;
    for (int roll = 0; roll < 100; ++roll)
      misses += skill.TimingFor(roll, true, MissShare(StrokeKind::Block, 0.05f, guard)) == ShotTiming::MISS;
    return misses;
  };
  struct Case {
    InningsSituation innings;
    bool isGuarded;
  };
  for (const auto& [innings, isGuarded] :
       {Case{{120, 30, 3, 0}, true}, Case{{120, 60, 4, 0}, true}, Case{{120, 30, 3, 140}, true},
        Case{{120, 100, 9, 0}, false}, Case{{120, 1, 3, 0}, false}, Case{{0, 0, 2, 0}, false}}) {
    const float caution = Caution(innings);
    const std::string where =
        std::to_string(innings.ballsLeft) + " left, " + std::to_string(innings.wicketsInHand) + " in hand";
    EXPECT_EQ(TailGuard(kBatsman, caution), 0) << where;
    EXPECT_EQ(StraightBlockChance(caution, 0), 1 - caution) << where;
    const float guard = TailGuard(kBowler, caution);
    if (!isGuarded) {
      EXPECT_LT(guard, 0.2f) << where;
      continue;
    }
    EXPECT_GT(guard, 0.5f) << where;
    EXPECT_GT(StraightBlockChance(caution, guard), 0.8f) << where;
    EXPECT_LT(GuardedAggression(Aggression(innings), guard), 0.75f * Aggression(innings)) << where;
    EXPECT_LT(bowledPercent(kBowler, guard), 0.6f * bowledPercent(kBowler, 0)) << where;
  }
  EXPECT_EQ(TailGuard(kBatsman, 0), 0);
  EXPECT_EQ(TailGuard(kBowler, 1), 0);
  EXPECT_EQ(GuardedAggression(0.4f, 0), 0.4f);
  EXPECT_LE(StraightBlockChance(0, 1), 1);
}

// Each run takes him 2.4 s to make his ground.
TEST(Running, ARunIsTakenOnlyWithTimeToSpare) {
  const struct {
    int run;
    float secondsUntilBreak;
    bool isBallDeep;
    float fielderMetresFromBall, misjudgement;
    bool isOn;
    bool isFielded = false;
  } kCalls[] = {
      {1, 3.5f, false, 5, 0, true},
      {1, 2.6f, false, 5, 0, false},
      // A batsman who misreads the chase runs into trouble, or stays home when he need not.
      {1, 2.5f, false, 5, 0.5f, true},
      {1, 5, false, 5, -2.5f, false},
      // A second wants the ball deep and its fielder far from it, and more time in hand; a third more still.
      {2, 3.5f, true, 20, 0, true},
      {2, 2.8f, true, 20, 0, false},
      {2, 9, false, 20, 0, false},
      {2, 9, true, 5, 0, false},
      {3, 3.8f, true, 20, 0, true},
      {3, 2.9f, true, 20, 0, false},
      // By the turn for a third the fielder has the ball, or has thrown it: the length of his throw decides it, and
      // with nothing left to misread he wants no more time in hand than for a first run.
      {3, 3.8f, true, 0, 0, true, true},
      {3, 2.8f, true, 0, 0, true, true},
      {3, 2.6f, true, 0, 0, false, true},
      {3, 3.8f, false, 0, 0, false, true},
      {3, 2.8f, true, 0, 0.2f, true, true},
      {3, 2.8f, true, 0, -0.2f, false, true},
      // A second is not run to a man who has the ball already, however far away.
      {2, 9, true, 0, 0, false, true},
  };
  for (const auto& call : kCalls) {
    const ChaseView chase{call.run,      2.4f, call.secondsUntilBreak, call.isBallDeep, call.fielderMetresFromBall,
                          call.isFielded};
    EXPECT_EQ(IsRunOn(chase, call.misjudgement), call.isOn) << &call - kCalls;
  }
}

// With a tail-ender at one end, the batsman keeps the strike: he turns down the single until the last ball of the
// over and takes it then, and the tail-ender takes it early in the over and turns it down at its end.
TEST(Running, TheBatsmanFarmsTheStrikeFromATailEnder) {
  constexpr float kBatsman = 0, kTail = 0.9f, kHalfTail = 0.5f;
  struct Case {
    float striker, partner;
    bool isLastBall, isRefused;
  };
  constexpr Case kCases[] = {
      {kBatsman, kTail, false, true},     {kBatsman, kTail, true, false},      {kTail, kBatsman, false, false},
      {kTail, kBatsman, true, true},      {kTail, kTail, false, false},        {kTail, kTail, true, false},
      {kBatsman, kBatsman, false, false}, {kBatsman, kHalfTail, false, false}, {kHalfTail, kTail, false, false},
  };
  for (const Case& call : kCases)
    EXPECT_EQ(IsSingleRefused(call.striker, call.partner, call.isLastBall), call.isRefused) << &call - kCases;
}

TEST(Skills, ABetterBowlerHasSlowerMeters) {
  BowlingAI skill;
  EXPECT_FLOAT_EQ(skill.speedValue, 0.66f);
  EXPECT_FLOAT_EQ(skill.swingValue, 1.5f);
  skill.BuildStats(120);
  EXPECT_FLOAT_EQ(skill.speedValue, 0.3f);
  EXPECT_FLOAT_EQ(skill.swingValue, 0.5f);
}

TEST(Skills, StoryUpgradesLandInTheThreeStarBands) {
  for (const auto& [level, rating] : std::map<int, float>{{0, 33}, {1, 50}, {2, 80}, {3, 86}}) {
    EXPECT_EQ(UpgradedRating(level, 33, 75, 85), rating);
  }
}

TEST(Tactics, TheLineIsMirroredForALeftHander) {
  const auto leg = [](BattingStyle hand) {
    return LineRange(BallDirection::LEG, BowlingStyle::RightArmOffSpin, PlayerSide::Left, hand);
  };
  EXPECT_NEAR(leg(BattingStyle::RightHand).min, -0.41f, 1e-5f);
  EXPECT_NEAR(leg(BattingStyle::RightHand).max, -0.31f, 1e-5f);
  EXPECT_NEAR(leg(BattingStyle::LeftHand).min, -0.41f, 1e-5f);
  EXPECT_NEAR(leg(BattingStyle::LeftHand).max, -0.31f, 1e-5f);
  EXPECT_FLOAT_EQ(
      LineRange(BallDirection::STRAIGHT, BowlingStyle::LeftArmLegSpin, PlayerSide::Right, BattingStyle::LeftHand).min,
      0.41f);
}

TEST(Tactics, OnlyAPaceBowlerPitchesShort) {
  using enum BallLength;
  EXPECT_EQ(LengthFor(BowlingStyle::RightArmPace, SHORT_LENGTH, 0), SHORT_LENGTH);
  EXPECT_EQ(LengthFor(BowlingStyle::RightArmLegSpin, SHORT_LENGTH, 0), FULL_LENGTH);
  EXPECT_EQ(LengthFor(BowlingStyle::RightArmLegSpin, NONE, 1), GOOD_LENGTH);
  EXPECT_FLOAT_EQ(LengthRange(SHORT_LENGTH, {-2, 8}).max, -1);
  EXPECT_FLOAT_EQ(LengthRange(GOOD_LENGTH, {-2, 8}).min, 2);
  EXPECT_FLOAT_EQ(LengthRange(FULL_LENGTH, {-2, 8}).min, 7);
}

TEST(ShotVariant, NeedsTheStarsAndIsCertainOnlyForASpecialShot) {
  const Stroke scoop{SwipeDirection::UpRight, BallLength::FULL_LENGTH, BallDirection::STRAIGHT};
  const Stroke drive{SwipeDirection::Down, BallLength::FULL_LENGTH, BallDirection::STRAIGHT};
  ProjectConfiguration settings;
  settings.threeStarPlayers = settings.specialShots = true;
  EXPECT_TRUE(PlaysShotVariant(scoop, 2, true, settings, 3));
  EXPECT_FALSE(PlaysShotVariant(drive, 2, true, settings, 3));
  EXPECT_TRUE(PlaysShotVariant(drive, 2, true, settings, 4));
  EXPECT_FALSE(PlaysShotVariant(scoop, 1, false, settings, 4));
  settings.gameType = GameType::Pendro;
  EXPECT_FALSE(PlaysShotVariant(scoop, 2, true, settings, 4));
  EXPECT_TRUE(PlaysShotVariant(scoop, 2, false, settings, 4));
}

}  // namespace
}  // namespace taviq
