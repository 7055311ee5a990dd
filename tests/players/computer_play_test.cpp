#include <gtest/gtest.h>

#include <map>

#include "players/ai/skills.h"
#include "players/ai/tactics.h"
#include "players/shot_variant.h"

namespace taviq {
namespace {

std::map<ShotTiming, int> TimingPercentages(float rating) {
  BattingAI skill;
  skill.BuildStats(rating, {});
  std::map<ShotTiming, int> counts;
  for (int roll = 0; roll < 100; ++roll) ++counts[skill.TimingFor(roll)];
  return counts;
}

TEST(Skills, WhatABatsmanLacksGoesHalfToLateShotsAndHalfToMisses) {
  using enum ShotTiming;
  using Counts = std::map<ShotTiming, int>;
  EXPECT_EQ(TimingPercentages(60), (Counts{{GOOD, 24}, {PERFECT, 12}, {LATE_BUT_GOOD, 24}, {LATE, 20}, {MISS, 20}}));
  EXPECT_EQ(TimingPercentages(250), (Counts{{GOOD, 40}, {PERFECT, 20}, {LATE_BUT_GOOD, 40}}));
  EXPECT_EQ(TimingPercentages(-5), (Counts{{LATE, 50}, {MISS, 50}}));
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
