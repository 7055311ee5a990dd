#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// Makes an object with a sphere `Collider` report what it runs into. The move that it makes during a physics step is
/// swept, so that no speed lets it tunnel, and is smoothed for drawing; a move at any other time is a jump.
/// Contacts come in the order met, after the step's `OnPhysicsStep` calls. If a listener moves the object, the rest of
/// that sweep is dropped.
class Body : public Component {
 public:
  /// Moved by its owner. Otherwise it flies under forces and bounces on the ground (y = 0).
  bool isKinematic = true;

  // Only when not kinematic.
  bool useGravity = true;
  float mass = 1;  ///< kg.
  float drag = 0;
  float bounciness = 0.4f;
  Vec3 velocity;
  Vec3 angularVelocity;  ///< Radians a second.
  /// In newtons, for the next step.
  void AddForce(Vec3 newtons) { velocity += newtons / mass * kForceSeconds; }
  void AddImpulse(Vec3 newtonSeconds) { velocity += newtonSeconds / mass; }

  /// From where the object is to where it is drawn in this frame.
  Vec3 DrawOffset() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  static constexpr float kForceSeconds = 0.02f;

  Vec3 stepStart;
  Vec3 stepEnd;
  std::vector<Ref<Collider>> touching;
};

}  // namespace taviq
