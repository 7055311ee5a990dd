/*
 * Checks that the pickup ignores a collider without the ball's tag, and that the tagged one
 * switches it off for a while.
 */
#include "modes/timer_bonus.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

TEST(TimerBonusTest, OnlyTheBallCollectsItAndItComesBackAfterTenSeconds) {
  Engine engine;
  SceneObject& pickup = SceneObject::Create("Pickup");
  Component& bonus = pickup.Add<TimerBonus>();
  Collider& visitor = SceneObject::Create("Visitor").Add<Collider>();
  bonus.OnTrigger(visitor);
  EXPECT_TRUE(pickup.IsActive());

  visitor.Object().tag = "FAKEBALL";
  bonus.OnTrigger(visitor);
  // The two looks, at 9.8 s and 10.2 s, lie on either side of the return.
  engine.Advance(9.8f);
  EXPECT_FALSE(pickup.IsActive());
  engine.Advance(0.4f);
  EXPECT_TRUE(pickup.IsActive());
}

}  // namespace
}  // namespace taviq
