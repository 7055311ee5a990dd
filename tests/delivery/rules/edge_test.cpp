#include "delivery/rules/edge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace taviq {
namespace {

using BallDirection::OFF, BallDirection::STRAIGHT, BallDirection::LEG, BallDirection::WIDE;
using BallLength::FULL_LENGTH, BallLength::GOOD_LENGTH, BallLength::SHORT_LENGTH, BallLength::HEIGHT_WIDE;
using ShotTiming::GOOD, ShotTiming::PERFECT, ShotTiming::LATE, ShotTiming::MISS;

TEST(Edge, OnlyABallInTheCorridorFindsIt) {
  const struct {
    BallLength length;
    BallDirection line;
    bool isBlock;
    bool canEdge;
  } kBalls[] = {
      {GOOD_LENGTH, OFF, false, true},     {FULL_LENGTH, STRAIGHT, false, true},
      {GOOD_LENGTH, STRAIGHT, true, true}, {SHORT_LENGTH, OFF, false, true},
      {SHORT_LENGTH, OFF, true, false},    {SHORT_LENGTH, STRAIGHT, false, false},
      {GOOD_LENGTH, LEG, false, false},    {FULL_LENGTH, WIDE, false, false},
      {HEIGHT_WIDE, OFF, false, false},    {BallLength::NONE, STRAIGHT, false, false},
  };
  for (const auto& ball : kBalls) {
    for (const ShotTiming timing : {GOOD, PERFECT, LATE, MISS}) {
      const float chance =
          EdgeChance({.length = ball.length, .ownLine = ball.line, .timing = timing, .isBlock = ball.isBlock});
      EXPECT_EQ(chance > 0, ball.canEdge) << EnumName(ball.length) << " " << EnumName(ball.line) << " " << ball.isBlock;
      EXPECT_LE(chance, 0.8f);
    }
  }
}

TEST(Edge, TheWorseTheContactTheLikelierTheEdge) {
  const EdgeSituation drive{.length = GOOD_LENGTH, .ownLine = OFF, .timing = PERFECT};
  // Beaten, late, then timed well.
  EdgeSituation beaten = drive, late = drive;
  beaten.timing = MISS;
  late.timing = LATE;
  EXPECT_GT(EdgeChance(beaten), EdgeChance(late));
  EXPECT_GT(EdgeChance(late), EdgeChance(drive));
  EXPECT_GT(EdgeChance(drive), 0);
  // Outside off nothing else is in the way; at the stumps the pad or the stumps take some of what beats the bat.
  EdgeSituation straight = beaten;
  straight.ownLine = STRAIGHT;
  EXPECT_GT(EdgeChance(beaten), EdgeChance(straight));
  // A test batsman plays straight in the corridor: far more of the straight balls that beat him find the edge.
  EdgeSituation straightInATest = straight;
  straightInATest.isLongForm = true;
  EXPECT_GT(EdgeChance(straightInATest), 2 * EdgeChance(straight));
  // A block is played under the eyes, a loft across the line.
  EdgeSituation block = late, loft = late;
  block.isBlock = true;
  loft.isLofted = true;
  EXPECT_LT(EdgeChance(block), EdgeChance(late));
  EXPECT_GT(EdgeChance(loft), EdgeChance(late));
  // A short ball outside off is edged only to a cut, and less often than one on a length.
  EdgeSituation shortOfALength = late;
  shortOfALength.length = SHORT_LENGTH;
  EXPECT_LT(EdgeChance(shortOfALength), EdgeChance(late));
}

/// Degrees from the line of a delivery straight down the pitch (+z) towards +x, and above the ground.
struct Flight {
  float pace, across, elevation;
};

Flight FlightOf(Vec3 velocity) {
  const float flat = std::hypot(velocity.x, velocity.z);
  return {std::hypot(flat, velocity.y), glm::degrees(std::atan2(velocity.x, velocity.z)),
          glm::degrees(std::atan2(velocity.y, flat))};
}

TEST(Edge, AThinOneFliesOnFineAndAThickOneSquarerToTheOffSide) {
  constexpr Vec3 kDelivery{0, 2, 30};
  const Flight thin = FlightOf(EdgeVelocity(kDelivery, false, 0, 0.5f));
  const Flight thick = FlightOf(EdgeVelocity(kDelivery, false, 1, 0.5f));
  // A right-hander's off side is -x; a thin edge keeps most of the pace and goes on behind him, wide of the stumps.
  EXPECT_LT(thin.across, -5);
  EXPECT_GT(thin.across, -15);
  EXPECT_GT(thin.pace, 0.8f * 30);
  EXPECT_LT(thick.across, -40);
  EXPECT_GT(thick.across, -60);
  EXPECT_LT(thick.pace, 0.6f * 30);
  // A left-hander's off side is the other way.
  EXPECT_NEAR(FlightOf(EdgeVelocity(kDelivery, true, 0.3f, 0.5f)).across,
              -FlightOf(EdgeVelocity(kDelivery, false, 0.3f, 0.5f)).across, 1e-3f);
  // The lift runs from flat to well up, whatever the ball did off the pitch.
  const Flight low = FlightOf(EdgeVelocity(kDelivery, false, 0.2f, 0));
  const Flight high = FlightOf(EdgeVelocity(kDelivery, false, 0.2f, 1));
  EXPECT_NEAR(low.elevation, 0, 0.5f);
  EXPECT_GT(high.elevation, 15);
  EXPECT_LT(high.elevation, 30);
  // The edge takes the delivery's own angle across the pitch with it: one slanting in from wide goes on past the keeper
  // on that slant.
  const Flight slanting = FlightOf(EdgeVelocity({3, 0, 30}, false, 0, 0.5f));
  EXPECT_NEAR(slanting.across - thin.across, glm::degrees(std::atan2(3.0f, 30.0f)), 0.1f);
  // Rolls beyond 0 to 1 are held to them.
  EXPECT_NEAR(FlightOf(EdgeVelocity(kDelivery, false, 5, 5)).across, thick.across, 1e-3f);
}

}  // namespace
}  // namespace taviq
