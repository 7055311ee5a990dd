/*
 * Lets props be knocked or tapped loose, and logs contacts for whoever is checking the physics. A
 * tap pushes the prop along its own forward direction, while a contact frees its body.
 */
#include "delivery/projectiles/physics_props.h"

#include "delivery/ball/ball_movement.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace taviq {

void RigidbodyForceApplier::OnStart() {
  Object().GetOrAdd<Collider>().onPointerDown.Connect(this, [this] {
    Body& body = Object().GetOrAdd<Body>();
    // Multiplying by the mass makes light and heavy props gain speed alike: at a force of 1000, a
    // 2 kg prop gets 2000 N and a 5 kg one 5000 N, both 1000 m/s².
    body.AddForce(Object().Forward() * force * body.mass);
    body.useGravity = true;
  });
}

void RigidbodyForceApplier::OnContact(const Contact& contact) {
  Object().GetOrAdd<Body>().isKinematic = false;
  if (const BallMovement* ball = contact.other.Object().Get<BallMovement>()) {
    // The axis points against the ball's rebound. Contacts with anything else free the body but
    // leave the axis alone.
    hingeAxis = -Normalized(flight::Rebound(ball->velocityVector, contact.normal, 1));
  }
}

void CollisionCheck::OnContact(const Contact& contact) {
  log::Debug("{} touched {}", Object().name, contact.other.Object().name);
}

void CollisionCheck::OnTrigger(Collider& other) { log::Debug("{} entered {}", Object().name, other.Object().name); }

}  // namespace taviq
