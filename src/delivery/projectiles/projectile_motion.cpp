/*
 * Moves two simple projectiles by formula and not through the physics engine. ProjectileMotion
 * places its object on an arc as a function of time and can sample a predicted path.
 * HorizontalProjectile moves step by step, and each landing in Land sets up the next hop until
 * OnFrame retires it.
 */
#include "delivery/projectiles/projectile_motion.h"

#include <cmath>

#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

constexpr float kG = -flight::kGravity.y;
constexpr int kSampleInterval = 3;
constexpr float kSlideHopSeconds = 0.4f;
constexpr float kLeastFriction = 0.1f;
constexpr float kRestSpeed = 3;
constexpr Vec2 kFieldHalfSize{65, 70};

}  // namespace

void ProjectileMotion::InitiateProjectile() {
  elapsedTime = 0;
  initialPos = Object().Position();
}

// The position is worked out from the start of the arc, so step errors do not add up. Past
// `timeOfFlight` the object stays put, and the velocity is swapped once for the one after the
// bounce.
void ProjectileMotion::OnPhysicsStep() {
  if (elapsedTime <= timeOfFlight) {
    Object().SetPosition(flight::PositionAt(elapsedTime, initialPos, velocityVector));
    elapsedTime += time::Delta();
    totalTimeElapsed += time::Delta();
  } else if (std::exchange(isFirstBounce, false)) {
    velocityVector = velocityVectorAfterFirstBounce;
  }
}

Vec3 ProjectileMotion::GetPredictedReflectedVelocityVector(Vec3 velocity, float seconds) const {
  // `kG * seconds - velocity.y` is the downward speed at landing, which becomes the upward speed
  // after a loss. With friction 0.3 a fall at 10 m/s rebounds at 4, and the level speed keeps 94
  // percent.
  return WithY(velocity * (1 - 0.2f * friction), (kG * seconds - velocity.y) * (1 - 2 * friction));
}

Routine ProjectileMotion::CalculateBallPrediction(Vec3 velocity, Vec3 start) {
  co_await NextFrame();
  pointsArr.clear();
  PosNTime point{.pos = start};
  float arcTime = 0;
  float arcSeconds = flight::FallTime(start.y, velocity.y);
  // A step is either a point on the arc or a bounce, and every third step is stored. The path also
  // ends when the list is full or an arc sets off at 1 m/s or less.
  for (int step = 0; step < predictForNoOfPoints && pointsArr.size() < kMaxPredictedPoints; ++step) {
    if (arcTime <= arcSeconds) {
      point.pos = flight::PositionAt(arcTime, start, velocity);
      point.time += timeInterval;
      arcTime += timeInterval;
    } else {
      // The first bounce takes the velocity given from outside; later ones are estimated from the
      // arc before.
      velocity =
          point.isgrounded ? GetPredictedReflectedVelocityVector(velocity, arcTime) : velocityVectorAfterFirstBounce;
      point.isgrounded = true;
      start = point.pos = WithY(point.pos, flight::kBallRadius);
      arcSeconds = flight::HopTime(velocity.y);
      arcTime = timeInterval;
    }
    if (step % kSampleInterval == 0) pointsArr.push_back(point);
    if (SquaredLength(velocity) <= 1) break;
  }
  predictionDone = true;
}

void HorizontalProjectile::ResetVariables() {
  elapseTime = 0;
  friction = 0.5f;
  bouncedOnce = enableSlide = false;
}

// `angle`, `speed` and `targetDirection` must be set before the object is enabled. An angle of 30
// and a speed of 20 give about 17.3 forwards and 10 up. `friction` goes back to 0.5 here, whatever
// was set earlier.
void HorizontalProjectile::OnEnable() {
  ResetVariables();
  Object().SetRotation(LookRotation(targetDirection));
  heightAtTheBatsman = Object().Position().y;
  velocityVector = Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)) * speed;
  timeOfFlight = flight::FallTime(heightAtTheBatsman, velocityVector.y);
}

void HorizontalProjectile::OnPhysicsStep() {
  if (elapseTime >= timeOfFlight) return Land();
  const float rise = enableSlide ? 0 : velocityVector.y - kG * elapseTime;
  Object().Move(Object().Rotation() * Vec3(0, rise, velocityVector.x) * time::Delta());
  elapseTime += time::Delta();
}

void HorizontalProjectile::Land() {
  if (!std::exchange(bouncedOnce, true)) {
    // Speed squared at the ground is the launch value plus 2gh. The clamp keeps the root valid if
    // the start was below ground level.
    const float impactSquared = velocityVector.y * velocityVector.y + 2 * kG * heightAtTheBatsman;
    velocityVector.y = std::sqrt(std::max(impactSquared, 0.0f)) * (1 - friction);
  } else {
    // Halving stops before 0.1 is reached: 0.5, 0.25, 0.125, then no further. The second landing
    // therefore keeps half the upward speed and 97.5 percent of the forward speed.
    if (friction / 2 > kLeastFriction) friction /= 2;
    velocityVector *= Vec2(1 - friction / 10, 1 - 2 * friction);
  }
  timeOfFlight = flight::HopTime(velocityVector.y);
  // Once a hop is shorter than 0.4 s the ball stops rising and slides, and it stays so until the
  // next reset.
  enableSlide = enableSlide || timeOfFlight < kSlideHopSeconds;
  elapseTime = 0;
}

void HorizontalProjectile::OnFrame() {
  const Vec3 reach = glm::abs(Object().Position());
  if (Length(velocityVector) < kRestSpeed || reach.x > kFieldHalfSize.x || reach.z > kFieldHalfSize.y) Disable();
}

void HorizontalProjectile::Disable() {
  Object().SetActive(false);
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->BackToDirectionSelection();
}

}  // namespace taviq
