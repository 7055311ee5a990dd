/*
 * Throws balls at simple colliders and checks what they report touching, and where. Ball moves
 * itself in each physics step and notes its contacts and triggers, while Obstacle places a tagged
 * object whose shape the test then chooses. The engine must exist before either helper is called,
 * and advancing it runs the steps.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

using testing::ElementsAre;

constexpr float kRadius = 0.06f;

struct Ball : Component {
  void OnPhysicsStep() override { Object().Move(velocity * time::Delta()); }
  void OnContact(const Contact& contact) override {
    touched.push_back(contact.other.Tag());
    // The latest contact overwrites the earlier ones, whereas `touched` keeps them all in order.
    // Triggers leave the point and the normal alone.
    point = contact.point;
    normal = contact.normal;
  }
  void OnTrigger(Collider& other) override { touched.push_back("in " + other.Tag()); }

  Vec3 velocity, point, normal;
  std::vector<std::string> touched;
};

Ball& Throw(Vec3 from, Vec3 velocity) {
  SceneObject& object = SceneObject::Create("Ball");
  object.SetPosition(from);
  object.Add<Collider>().Sphere(kRadius);
  object.Add<Body>();
  auto& ball = object.Add<Ball>();
  ball.velocity = velocity;
  return ball;
}

Collider& Obstacle(const char* tag, Vec3 at) {
  SceneObject& object = SceneObject::Create(tag);
  object.tag = tag;
  object.SetPosition(at);
  return object.Add<Collider>();
}

TEST(Physics, AFastBallCannotTunnelAndTouchesEachThingOnceInOrder) {
  Engine engine;
  Obstacle("Wickets", {0, 0.4f, 10.3f}).Box({0.28f, 0.74f, 0.02f});
  Obstacle("Pads", {0, 0.4f, 10}).Capsule(0.05f, 0.6f);
  Obstacle("Net", {0, 0, 20}).Box(Vec3(8)).isTrigger = true;
  // Its near side is at 0.21 - 0.14 = 0.07, just beyond the ball's radius of 0.06, so it must not
  // be touched.
  Obstacle("Wide", {0.21f, 0.4f, 5}).Box(Vec3(0.28f));
  const Ball& ball = Throw({0, 0.4f, 0}, {0, 0, 60});
  engine.Advance(1);
  EXPECT_THAT(ball.touched, ElementsAre("Pads", "Wickets", "in Net"));
  // The front of the wickets, 10.3 - 0.01. They are the last solid thing hit, as the net is a
  // trigger.
  EXPECT_NEAR(ball.point.z, 10.29f, 0.01f);
  EXPECT_LT(Distance(ball.normal, -kForward), 0.05f);
}

TEST(Physics, TheRopeIsHitFromInsideAndOnlyBelowItsTop) {
  Engine engine;
  Obstacle("Rope", {}).Ring(77, 1);
  const Ball& along = Throw({0, kRadius, 0}, {60, 0, 0});
  const Ball& over = Throw({0, 5, 0}, {60, 0, 0});
  // 60 units a second for 2 s would cover 120, well past the rope at 77.
  engine.Advance(2);
  EXPECT_THAT(along.touched, ElementsAre("Rope"));
  EXPECT_EQ(along.normal, -kRight);
  EXPECT_TRUE(over.touched.empty());
}

TEST(Physics, AJumpBetweenStepsIsNotSweptAndAMirrorMovesColliders) {
  Engine engine;
  // The box is offset by 2 along x, and the mirrored scale puts it at -2. Its front is at z = 5 -
  // 0.5, which is 3.5 from the ray's start.
  Collider& pads = Obstacle("Pads", {0, 0, 5}).Box(Vec3(1), {2, 0, 0});
  pads.Object().SetLocalScale({-1, 1, 1});
  const Ball& ball = Throw({-2, 0, 0}, {});
  engine.Step();
  const auto hit = physics::Raycast({{-2, 0, 1}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 0.01f);
  EXPECT_FALSE(physics::Raycast({{2, 0, 1}, kForward}));

  // Setting the position carries the ball from z = 0 to 10 across the box. With no velocity of its
  // own, any contact could come only from sweeping that jump.
  ball.Object().SetPosition({-2, 0, 10});
  engine.Advance(0.2f);
  EXPECT_TRUE(ball.touched.empty());
}

TEST(Physics, ADynamicBodyFallsAndComesToRestOnTheGround) {
  Engine engine;
  SceneObject& object = Throw({0, 4.9f, 0}, {}).Object();
  object.Get<Body>()->isKinematic = false;
  engine.Advance(0.5f);
  // Free fall for half a second: 4.9 - 9.81 * 0.5² / 2 = 3.67. The ball's own velocity is zero, so
  // its step adds nothing to the fall.
  EXPECT_NEAR(object.Position().y, 3.67f, 0.1f);
  engine.Advance(5);
  // No obstacle is placed here: the ground is at height 0, and the centre rests one radius above
  // it.
  EXPECT_NEAR(object.Position().y, kRadius, 0.02f);
}

}  // namespace
}  // namespace taviq
