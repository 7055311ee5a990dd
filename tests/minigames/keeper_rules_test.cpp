/*
 * Checks the keeper's rules as plain functions, with no scene or driver: which take fits a ball,
 * which action a button name stands for, how a throw is aimed, when a press is early, and which
 * place and title end a game. The cases sit mostly on the boundaries, where a changed comparison
 * would show.
 */
#include "minigames/keeper_rules.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"

namespace taviq::keeping {
namespace {

TEST(KeeperRules, OnlyTheMiddleAndTheTwoSidesEverTakeABall) {
  struct Case {
    float sideways;
    KeeperState take;
  };
  // The middle zone includes its edge: 0.8 is still the centre and 0.81 is not. Positive offsets
  // go to the left take, negative ones to the right.
  const Case cases[] = {{0, KeeperState::CenterMiddle},     {0.8f, KeeperState::CenterMiddle},
                        {-0.8f, KeeperState::CenterMiddle}, {0.81f, KeeperState::LeftMiddle},
                        {-0.81f, KeeperState::RightMiddle}, {3, KeeperState::LeftMiddle},
                        {-3, KeeperState::RightMiddle}};
  for (const Case& c : cases) EXPECT_EQ(CatchFor(c.sideways, 0.8f), c.take) << c.sideways;
  for (float sideways = -3; sideways <= 3; sideways += 0.01f) {
    const int button = ButtonOf(CatchFor(sideways, 0.8f));
    // Of the ten buttons this leaves 2, 5 and 7.
    for (const int never : {1, 3, 4, 6, 8, 9, 10}) EXPECT_NE(button, never) << sideways;
  }
}

TEST(KeeperRules, AButtonIsKnownByItsWholeName) {
  struct Case {
    const char* name;
    KeeperState action;
  };
  // "10" must not be read as "1", nor "01" as a number, so the whole text has to match.
  const Case cases[] = {{"1", KeeperState::LeftUp},       {"2", KeeperState::LeftMiddle},
                        {"5", KeeperState::CenterMiddle}, {"7", KeeperState::RightMiddle},
                        {"9", KeeperState::RightDive},    {"10", KeeperState::CenterUp},
                        {"01", KeeperState::None},        {"11", KeeperState::None},
                        {"Pause", KeeperState::None},     {"", KeeperState::None}};
  for (const Case& c : cases) EXPECT_EQ(ActionOfButton(c.name), c.action) << c.name;
}

TEST(KeeperRules, TheThrowReachesItsTargetInItsTime) {
  const float gravity = Length(physics::kGravity);
  for (const float seconds : {0.35f, 0.5f}) {
    const Vec3 from{-8.9f, 2, -10.4f}, to{-8.3f, 0.036f, -2.1f};
    const Vec3 velocity = ThrowVelocity(from, to, seconds, gravity);
    // Replays the flight as start plus velocity times time, less half of gravity times time
    // squared. At 0.5 s the 0.6 sideways needs a speed of 1.2.
    const Vec3 reached = from + velocity * seconds + Vec3(0, -0.5f * gravity * seconds * seconds, 0);
    EXPECT_NEAR(Distance(reached, to), 0, 1e-4f) << seconds;
  }
}

TEST(KeeperRules, APressIsEarlyOnlyWithMoreThanHalfTheFlightToGo) {
  // Half of 1.2 is 0.6, and exactly half is still in time.
  EXPECT_FALSE(IsEarly(0.6f, 1.2f));
  EXPECT_TRUE(IsEarly(0.61f, 1.2f));
  EXPECT_FALSE(IsEarly(0.2f, 1.2f));
  EXPECT_NEAR(GrabSeconds(), 0.2444f, 1e-4f);
}

TEST(KeeperRules, ThePlaceFollowsTheRoundsSurvived) {
  EXPECT_EQ(RankWhenKnockedOut(KnockOutState::KNOCKOUT_NONE), 4);
  EXPECT_EQ(RankWhenKnockedOut(KnockOutState::KNOCKOUT_1), 3);
  EXPECT_EQ(RankWhenKnockedOut(KnockOutState::KNOCKOUT_2), 2);
  // Rank 0 shares the title of fourth place, while 5 has none.
  const std::pair<int, const char*> titles[] = {{1, "CONGRATS! YOU ARE THE WINNER"}, {2, "YOU FINISHED AT 2ND PLACE"},
                                                {3, "YOU FINISHED AT 3RD PLACE"},    {4, "YOU FINISHED AT 4TH PLACE"},
                                                {0, "YOU FINISHED AT 4TH PLACE"},    {5, ""}};
  for (const auto& [rank, title] : titles) EXPECT_EQ(FinishTitle(rank), title) << rank;
  EXPECT_EQ(ScoreSummary(14, 14), "HighScore : 14\nCurrent Score : 14");
}

}  // namespace
}  // namespace taviq::keeping
