/*
 * Checks the batting rules as plain functions, with no engine or match. They follow a stroke
 * through its decisions: which grid cell the ball passes through, how the swipe is named and
 * mirrored, how its moment is judged, and what speed and elevation come of that verdict. Most
 * tests are tables of cases set close to a border, so a failure shows which side of it has moved.
 * Where chance plays a part, the draw is either passed in or repeated often enough to be counted.
 */
#include <gtest/gtest.h>

#include "delivery/rules/batting_grid.h"
#include "delivery/rules/shot_table.h"
#include "delivery/rules/shot_timing.h"
#include "delivery/rules/swipes.h"

namespace taviq {
namespace {

// Three columns 0.5 apart around x -9 and three rows, the highest first, so cell 4 is the middle
// one at (-9, 0.9). The row is i / 3, which means that `rows` needs an entry for every three
// cells.
GridCells Grid() {
  GridCells cells;
  const float rows[] = {1.5f, 0.9f, 0.45f};
  for (int i = 0; i < kGridCells; ++i) cells[i] = {-9.0f + 0.5f * static_cast<float>(i % 3 - 1), rows[i / 3], 5.8f};
  return cells;
}

TEST(BattingGrid, NamesTheCellThatABallPassesThrough) {
  using enum GridPos;
  // Neighbouring cases close in on the borders. The middle column ends between 0.37 and 0.38 from
  // its centre, not halfway to the next column at 0.25, and the outer ones between 0.7 and 0.8. In
  // height the borders lie just above 0.45, near 1.05 and near 1.8.
  const struct {
    float x, height;
    GridPos cell;
  } kBalls[] = {{-9.0f, 0.45f, FULL_STRAIGHT}, {-9.37f, 0.46f, GOOD_STRAIGHT}, {-9.38f, 1.04f, GOOD_LEFT},
                {-8.3f, 1.06f, SHORT_RIGHT},   {-9.7f, 1.79f, SHORT_LEFT},     {-9.0f, 1.81f, OUT_OF_RANGE},
                {-9.8f, 0.9f, OUT_OF_RANGE},   {-8.2f, 0.9f, OUT_OF_RANGE}};
  for (const auto& ball : kBalls) {
    EXPECT_EQ(CellOf(LengthAt(Grid(), ball.height), LineAt(Grid(), ball.x)), ball.cell) << ball.x << " " << ball.height;
  }
  // Off is the left column for a right-hander, so mirrored it becomes the right one.
  EXPECT_EQ(CellOf(BallLength::GOOD_LENGTH, MirrorLine(BallDirection::OFF)), GOOD_RIGHT);
  // A length outside the enum must give OUT_OF_RANGE and not some neighbouring cell.
  EXPECT_EQ(CellOf(static_cast<BallLength>(7), BallDirection::NONE), OUT_OF_RANGE);
}

TEST(BattingGrid, GuardIsATriggerStepThatLeavesTheLineOfTheBallAsItWas) {
  constexpr float kStumps = -8.9f, kGridToBatsman = 0.4f;
  const struct {
    float ballX;
    bool isLeftHanded;
    float guard;
    // The guard is 0.2 to the leg side of the stumps for balls on the off side or wide, and 0.3
    // for straight and leg ones; a left-hander's is the same on the other side.
    BallDirection line;  ///< in the batsman's own terms
  } kBalls[] = {{-9.55f, false, -8.7f, BallDirection::OFF}, {-9.0f, false, -8.6f, BallDirection::STRAIGHT},
                {-8.4f, false, -8.6f, BallDirection::LEG},  {-12, false, -8.7f, BallDirection::WIDE},
                {-8.25f, true, -9.1f, BallDirection::OFF},  {-8.8f, true, -9.2f, BallDirection::STRAIGHT},
                {-9.4f, true, -9.2f, BallDirection::LEG},   {-5, true, -9.1f, BallDirection::WIDE}};
  for (const auto& ball : kBalls) {
    const float guard = GuardX(ball.ballX, kStumps, ball.isLeftHanded);
    EXPECT_NEAR(guard, ball.guard, 1e-5f) << ball.ballX;
    // The grid goes with him, towards his off side.
    GridCells cells = Grid();
    // Brings the middle cell to 0.4 on the off side of the guard. For the ball at -9.55 the guard
    // is -8.7 and the centre -9.1, a shift of -0.1; the ball is then 0.45 from the centre, past
    // the border at about 0.375, and still on the off side.
    const float shift = guard + (ball.isLeftHanded ? kGridToBatsman : -kGridToBatsman) - cells[4].x;
    for (Vec3& cell : cells) cell.x += shift;
    const BallDirection line = LineAt(cells, ball.ballX);
    // LineAt knows nothing of the batsman's hand, so a left-hander's line is mirrored before it is
    // compared.
    EXPECT_EQ(ball.isLeftHanded ? MirrorLine(line) : line, ball.line) << ball.ballX;
  }
}

TEST(Swipes, MirrorAndHalfTurnAgreeWithTheShotAngles) {
  for (int i = 1; i <= 8; ++i) {
    const auto swipe = static_cast<SwipeDirection>(i);
    // Mirrored angles add up to a full circle or to nothing: 90 pairs with 270, and 0 with itself.
    EXPECT_EQ((ShotAngleOf(swipe) + ShotAngleOf(MirrorSwipe(swipe))) % 360, 0) << i;
    EXPECT_EQ(HalfTurnSwipe(HalfTurnSwipe(swipe)), swipe);
    if (ShotAngleOf(swipe) != 180) {
      EXPECT_EQ(std::abs(ShotAngleOf(swipe) - ShotAngleOf(HalfTurnSwipe(swipe))), 180) << i;
    }
  }
  EXPECT_EQ(HalfTurnSwipe(static_cast<SwipeDirection>(42)), SwipeDirection::None);
}

TEST(ShotTimingRules, BordersBelongToTheEarlierWindow) {
  using enum ShotTiming;
  const SwipeTimings windows = TimingWindows(60, false);
  const struct {
    float seconds;
    ShotTiming timing;
    // Cases that leave this out expect NONE, so a third given to a verdict other than PERFECT
    // fails.
    SubDivision third = SubDivision::NONE;
  } kSwipes[] = {{0.51f, MISS},
                 {0.5f, EARLY},
                 {windows.good, EARLY},
                 {0.15f, GOOD},
                 {0.11f, PERFECT, SubDivision::HIGH},
                 {0.09f, PERFECT, SubDivision::MID},
                 {windows.lateButGood, PERFECT, SubDivision::LOW},
                 {0, LATE_BUT_GOOD},
                 {-0.05f, LATE},
                 {-0.1f, MISS}};
  for (const auto& swipe : kSwipes) {
    const JudgedTiming judged = JudgeTiming(windows, swipe.seconds);
    EXPECT_EQ(judged.timing, swipe.timing) << swipe.seconds;
    EXPECT_EQ(judged.third, swipe.third) << swipe.seconds;
  }
}

TEST(ShotTimingRules, MissingFactorsFallBackToTheBuiltInOnes) {
  // Zero and negative factors both count as missing; without the fallback they would give windows
  // of no width or turned inside out.
  EXPECT_FLOAT_EQ(TimingWindows(60, false, {0, 4}).perfect, 0.12f);
  EXPECT_FLOAT_EQ(TimingWindows(60, false, {0, 4}).good, 0.24f);
  EXPECT_FLOAT_EQ(TimingWindows(60, true, {-1, 0}).perfect, 0.09f);
  EXPECT_FLOAT_EQ(TimingWindows(60, true, {-1, 0}).good, 0.15f);
}

// A good ball beats the middle of a perfectly timed stroke now and then: it comes off as good timing on the side of the
// window where it was played; other timings are as they were.
TEST(ShotTimingRules, AGoodBallFindsTheEdgeOfAPerfectStroke) {
  const SwipeTimings windows = TimingWindows(80, false);
  // A hundredth of a second to either side of the middle stays within the perfect window, yet
  // settles which neighbour a beaten stroke falls to: GOOD when early, LATE_BUT_GOOD when late.
  const float middle = (windows.perfect + windows.lateButGood) / 2, early = middle + 0.01f, late = middle - 0.01f;
  const JudgedTiming perfect = JudgeTiming(windows, early);
  ASSERT_EQ(perfect.timing, ShotTiming::PERFECT);
  // The last argument is the draw and the one before it the share that stays perfect. The draw
  // must be below the share: with 0.6, a draw of 0.59 keeps the stroke and 0.6 itself loses it. A
  // share of 1 therefore holds against any draw below 1.
  EXPECT_EQ(OffTheMiddle(perfect, windows, early, 0.6f, 0.59f).timing, ShotTiming::PERFECT);
  EXPECT_EQ(OffTheMiddle(perfect, windows, early, 0.6f, 0.6f).timing, ShotTiming::GOOD);
  EXPECT_EQ(OffTheMiddle(JudgeTiming(windows, late), windows, late, 0.6f, 0.9f).timing, ShotTiming::LATE_BUT_GOOD);
  EXPECT_EQ(OffTheMiddle(perfect, windows, early, 1, 0.999f).timing, ShotTiming::PERFECT);
  const JudgedTiming good = JudgeTiming(windows, windows.good);
  // A share of 0 would spoil every perfect stroke, but this verdict is not PERFECT and so passes
  // through unchanged.
  EXPECT_EQ(OffTheMiddle(good, windows, windows.good, 0, 0.5f).timing, good.timing);

  using enum BallLength;
  struct Case {
    BallLength length;
    BallDirection line;
  };
  // Hardest first: the yorker, the corridor, the bouncer at the body; loose balls leave the whole window.
  const Case hardest[] = {{FULL_LENGTH, BallDirection::STRAIGHT},
                          {GOOD_LENGTH, BallDirection::OFF},
                          {SHORT_LENGTH, BallDirection::STRAIGHT},
                          {FULL_LENGTH, BallDirection::OFF}};
  for (const bool isLongForm : {false, true}) {
    // Starting from 0 makes the hardest ball keep a share above nothing; each later one must then
    // leave more than the one before, and still less than the whole window.
    float last = 0;
    for (const Case& ball : hardest) {
      const float share = PerfectShareAgainst(ball.length, ball.line, isLongForm, true);
      EXPECT_GT(PerfectShareAgainst(ball.length, ball.line, isLongForm, false), share);
      EXPECT_GT(share, last);
      EXPECT_LT(share, 1);
      last = share;
    }
    EXPECT_LT(PerfectShareAgainst(GOOD_LENGTH, BallDirection::OFF, true, true),
              PerfectShareAgainst(GOOD_LENGTH, BallDirection::OFF, false, true));
  }
  EXPECT_EQ(PerfectShareAgainst(GOOD_LENGTH, BallDirection::LEG, false, true), 1);
  EXPECT_EQ(PerfectShareAgainst(SHORT_LENGTH, BallDirection::WIDE, false, false), 1);
}

TEST(ShotTable, PerfectShotsDependOnTheThird) {
  const struct {
    SubDivision third;
    bool isLofted, isHitSixer;
    // These perfect shots have fixed values, so a single draw can be compared exactly. For a
    // lofted MID the `isHitSixer` flag lowers the elevation from 50 to 30 and leaves the speed at
    // 80.
    float speed, elevation;
  } kShots[] = {{SubDivision::NONE, false, false, 40, 20},
                {SubDivision::LOW, true, false, 60, 25},
                {SubDivision::MID, true, false, 80, 50},
                {SubDivision::MID, true, true, 80, 30},
                {SubDivision::HIGH, false, false, 45, 30}};
  for (const auto& shot : kShots) {
    // The request is filled by position, so reordering the fields of ShotRequest could change its
    // meaning and still compile.
    const ShotPower power =
        DrawShotPower({{ShotTiming::PERFECT, shot.third}, shot.isLofted, false, shot.isHitSixer}, {}, {});
    EXPECT_EQ(power.speed, shot.speed);
    EXPECT_EQ(power.elevation, shot.elevation);
  }
}

// Nobody gets under a yorker: lofted, it comes off flat at the same pace; along the ground and in defence nothing
// changes.
TEST(ShotTable, AYorkerCannotBeLofted) {
  for (const SubDivision third : {SubDivision::LOW, SubDivision::MID, SubDivision::HIGH}) {
    const ShotRequest lofted{.judged = {ShotTiming::PERFECT, third}, .isLofted = true};
    // Copied from the free stroke so that the yorker flag is the one difference between the two
    // results.
    ShotRequest underAYorker = lofted;
    underAYorker.isYorker = true;
    const ShotPower free = DrawShotPower(lofted, {}, kDefensiveShot);
    const ShotPower flat = DrawShotPower(underAYorker, {}, kDefensiveShot);
    EXPECT_GE(free.elevation, 25);
    EXPECT_LE(flat.elevation, 8);
    EXPECT_EQ(flat.speed, free.speed);
  }
  const ShotRequest blocked{.judged = {ShotTiming::PERFECT}, .isDefensive = true, .isYorker = true};
  EXPECT_EQ(DrawShotPower(blocked, {}, kDefensiveShot).elevation, kDefensiveShot.elevation);
}

// A stroke steered fine along the ground keeps less of the bat's pace, and every stroke on a test pitch less of its
// own, a perfect drive along the ground the least less; a block and a miss keep what they had.
TEST(ShotTable, AStrokeSteeredFineOrOnATestPitchKeepsLessOfItsPace) {
  const struct {
    ShotTiming timing;
    bool isLofted, isDefensive, isSteered, isOnATestPitch;
    // The shares multiply: a perfect ground stroke of 40 that is both steered and on a test pitch
    // keeps both factors. Lofting takes away the steering loss, so 60 stays 60, but on a test
    // pitch it brings kTestPitchShare in place of the milder driven one.
    float speed;
  } kShots[] = {{ShotTiming::PERFECT, false, false, true, false, 40 * kSteeredShare},
                {ShotTiming::EARLY, false, false, true, false, 15 * kSteeredShare},
                {ShotTiming::PERFECT, true, false, true, false, 60},
                {ShotTiming::PERFECT, false, true, true, false, kDefensiveShot.speed},
                {ShotTiming::MISS, false, false, true, false, kDefensiveShot.speed},
                {ShotTiming::PERFECT, false, false, false, true, 40 * kTestPitchDrivenShare},
                {ShotTiming::EARLY, false, false, false, true, 15 * kTestPitchShare},
                {ShotTiming::PERFECT, true, false, false, true, 60 * kTestPitchShare},
                {ShotTiming::PERFECT, false, false, true, true, 40 * kSteeredShare * kTestPitchDrivenShare},
                {ShotTiming::PERFECT, false, true, false, true, kDefensiveShot.speed},
                {ShotTiming::MISS, false, false, false, true, kDefensiveShot.speed}};
  for (const auto& shot : kShots) {
    const ShotRequest request{.judged = {shot.timing},
                              .isLofted = shot.isLofted,
                              .isDefensive = shot.isDefensive,
                              .isSteered = shot.isSteered,
                              .isOnATestPitch = shot.isOnATestPitch};
    // The message is the row's index in the table, which works because the loop takes `shot` by
    // reference and not as a copy.
    EXPECT_FLOAT_EQ(DrawShotPower(request, {}, kDefensiveShot).speed, shot.speed) << &shot - kShots;
  }
}

TEST(ShotTable, AboutHalfOfLateShotsKeepThePreviousElevation) {
  int kept = 0;
  for (int i = 0; i < 400; ++i) {
    const ShotPower power = DrawShotPower({.judged = {ShotTiming::LATE}}, {}, kDefensiveShot);
    EXPECT_TRUE(power.speed >= 10 && power.speed <= 14);
    // A kept elevation shows as 2, which the new range of 45 to 69 cannot produce, so counting the
    // 2s counts the kept ones.
    EXPECT_TRUE(power.elevation == 2 || (power.elevation >= 45 && power.elevation <= 69));
    kept += power.elevation == 2;
  }
  // With even odds, 400 draws have a standard deviation of 10, so 60 is six of them: chance alone
  // hardly ever fails this, while odds outside roughly 35 to 65 per cent usually do.
  EXPECT_NEAR(kept, 200, 60);
}

}  // namespace
}  // namespace taviq
