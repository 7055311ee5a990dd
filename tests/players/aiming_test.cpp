#include "players/ai/aiming.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "delivery/rules/release_point.h"
#include "players/ai/tactics.h"

namespace taviq {
namespace {

using enum BallLength;
constexpr BallDirection kLines[] = {BallDirection::OFF, BallDirection::STRAIGHT, BallDirection::LEG};
constexpr BallLength kLengths[] = {FULL_LENGTH, GOOD_LENGTH, SHORT_LENGTH};

/// The ground's batting grid, 1.5 m in front of stumps at x -8.9, and the striker at his guard for a straight ball.
AimingView View(bool isLeftHanded, bool isFromLeft, float pace, float swing) {
  constexpr float kStumpsX = -8.9f, kGridZ = 5.8f, kColumn = 0.55f, kToOff = 0.4f;
  constexpr float kRows[] = {1.5f, 0.9f, 0.45f};
  AimingView view;
  view.stumpsX = kStumpsX;
  view.isLeftHanded = isLeftHanded;
  view.gridToGuard = isLeftHanded ? kToOff : -kToOff;
  const float guard = isLeftHanded ? kStumpsX - 0.25f : kStumpsX + 0.25f;
  for (int cell = 0; cell < kGridCells; ++cell)
    view.cells[cell] = {guard + view.gridToGuard + static_cast<float>(cell % 3 - 1) * kColumn, kRows[cell / 3], kGridZ};
  view.markerX = {kStumpsX - 1.6f, kStumpsX + 1.6f};
  view.markerZ = {-2.64f, 5};
  view.release = ReleasePoint(isFromLeft);
  view.pace = pace;
  view.swing = swing;
  view.friction = 0.3f;
  return view;
}

struct Bowler {
  const char* name;
  float pace;
  float swing;  ///< m/s, as the swing meter or the spinner's turn gives it
};

// Every line and length, to either hand, from either side, with the ball swinging or turning either way: the ball
// passes the striker where the bowler aimed it, wherever within the cell he meant it to.
TEST(ComputerAim, TheBallPassesTheStrikerInTheCellAimedAt) {
  const Bowler bowlers[] = {{"quick", 33, 0.6f},    {"quick", 33, -0.6f}, {"medium", 24, 1},   {"medium", 24, -1},
                            {"slow medium", 20, 0}, {"off-spin", 19, 3},  {"leg-spin", 19, -3}};
  for (const Bowler& bowler : bowlers) {
    for (const bool isLeftHanded : {false, true}) {
      for (const bool isFromLeft : {false, true}) {
        const AimingView view = View(isLeftHanded, isFromLeft, bowler.pace, bowler.swing);
        for (const BallLength length : kLengths) {
          for (const BallDirection line : kLines) {
            for (const float within : {0.05f, 0.5f, 0.95f}) {
              const DeliveryAim aim{length, line};
              const DeliveryAim reached = CellReached(MarkerFor(aim, view, within, within), view);
              EXPECT_EQ(reached.length, length)
                  << fmt::format("{} {} {} {} {} {} {}", bowler.name, bowler.swing, isLeftHanded, isFromLeft,
                                 EnumName(length), EnumName(line), within);
              EXPECT_EQ(reached.line, line)
                  << fmt::format("{} {} {} {} {} {} {}", bowler.name, bowler.swing, isLeftHanded, isFromLeft,
                                 EnumName(length), EnumName(line), within);
            }
          }
        }
      }
    }
  }
}

TEST(ComputerAim, AWideOneIsWideOfTheOffStumpOfEitherHand) {
  for (const bool isLeftHanded : {false, true}) {
    const AimingView view = View(isLeftHanded, true, 30, 0);
    const Vec3 marker = MarkerFor({GOOD_LENGTH, BallDirection::WIDE}, view, 0.5f, 0.5f);
    EXPECT_EQ(CellReached(marker, view).line, BallDirection::WIDE) << isLeftHanded;
    // The off side is -x for a right-hander.
    EXPECT_EQ(marker.x < view.stumpsX, !isLeftHanded);
  }
}

// Over all his rolls a seamer aims at every line and length in either form of the game, and mostly at a good length
// on or outside off, or at the death at the stumps; a spinner never means to pitch short.
TEST(ComputerAim, EveryLineAndLengthIsInTheMixAndSpinnersDoNotBangItIn) {
  for (const auto& [isLongForm, isAtTheDeath] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
    for (const BowlerClass bowler : {BowlerClass::Pace, BowlerClass::MediumPace, BowlerClass::Spin}) {
      std::set<std::pair<BallLength, BallDirection>> cells;
      int goodAndOnOrOutsideOff = 0, wide = 0, yorkers = 0;
      for (int lengthRoll = 0; lengthRoll < 100; ++lengthRoll) {
        for (int lineRoll = 0; lineRoll < 100; ++lineRoll) {
          const DeliveryAim aim = DrawAim(bowler, isLongForm, isAtTheDeath, lengthRoll, lineRoll);
          yorkers += aim.length == FULL_LENGTH && aim.line == BallDirection::STRAIGHT;
          cells.insert({aim.length, aim.line});
          goodAndOnOrOutsideOff += aim.length == GOOD_LENGTH && aim.line != BallDirection::LEG;
          wide += aim.line == BallDirection::WIDE;
        }
      }
      const bool isSpinner = bowler == BowlerClass::Spin;
      EXPECT_EQ(cells.size(), isSpinner ? 8u : 12u) << isLongForm << " " << static_cast<int>(bowler);
      for (const auto& [length, line] : cells) EXPECT_TRUE(!isSpinner || length != SHORT_LENGTH);
      const bool isDeath = isAtTheDeath && !isLongForm;
      if (isDeath) {
        EXPECT_GT(yorkers, 2000) << static_cast<int>(bowler);
      } else {
        EXPECT_GT(goodAndOnOrOutsideOff, 4000) << isLongForm << " " << static_cast<int>(bowler);
      }
      EXPECT_LT(wide, 500);
    }
  }
}

TEST(ComputerAim, NoBallsComeAtOneRateWhateverTheFormatAndFewerFromTheBest) {
  EXPECT_GT(OverstepChance(20), OverstepChance(60));
  EXPECT_GT(OverstepChance(60), OverstepChance(100));
  // About one in thirty overs from a bowler of the usual rating, and never none.
  EXPECT_NEAR(OverstepChance(60) * 6 * 30, 1, 0.5);
  EXPECT_GT(OverstepChance(100), 0);
  EXPECT_EQ(OverstepChance(150), OverstepChance(100));
}

}  // namespace
}  // namespace taviq
