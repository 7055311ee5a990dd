/*
 * Steps a bare engine, with no match around it, to check that touches become swipes and that a
 * bouncing projectile comes to its own end.
 */
#include <gtest/gtest.h>

#include "delivery/helpers/player_swipe.h"
#include "delivery/projectiles/projectile_motion.h"
#include "engine/engine.h"

namespace taviq {
namespace {

TEST(PlayerSwipe, ReportsOneSwipeForEachTouchThatBeginsInItsArea) {
  Engine engine;
  PlayerSwipe& detector = SceneObject::Create("Detector").Add<PlayerSwipe>();
  detector.screenArea = {{0, 0}, {200, 200}};
  std::vector<PlayerSwipe::Direction> swipes;
  detector.fingerSwiped.Connect([&](PlayerSwipe::Direction direction, Vec2, Vec2) { swipes.push_back(direction); });

  // Sends one event a frame, moving on by `step` after each, so the finger lifts three steps from
  // where it went down.
  const auto drag = [&](Vec2 from, Vec2 step) {
    using Kind = input::Event::Kind;
    for (const Kind kind : {Kind::PointerDown, Kind::PointerMove, Kind::PointerMove, Kind::PointerUp}) {
      input::Push({.kind = kind, .position = from, .finger = 0});
      engine.Step();
      from += step;
    }
  };
  // Of these, the diagonal counts as Up, 30 to the right in all is too short, and the last begins
  // outside the area, though it moves into it.
  drag({100, 100}, {-30, 10});
  drag({100, 100}, {30, 30});
  drag({100, 100}, {10, 0});
  drag({210, 100}, {-40, 0});
  EXPECT_EQ(swipes, (std::vector{PlayerSwipe::Direction::Left, PlayerSwipe::Direction::Up}));
}

TEST(HorizontalProjectile, LosesLessAtEachBounceAndEndsByItself) {
  Engine engine;
  SceneObject& ball = SceneObject::Create("Ball");
  // Kept inactive until speed and angle are set, so the flight does not begin with other values.
  ball.SetActive(false);
  ball.SetPosition(kUp);
  HorizontalProjectile& flight = ball.Add<HorizontalProjectile>();
  flight.speed = 15;
  flight.angle = 30;
  ball.SetActive(true);
  engine.Advance(30);
  EXPECT_EQ(flight.friction, 0.125f);
  EXPECT_FALSE(ball.IsActive());
}

}  // namespace
}  // namespace taviq
