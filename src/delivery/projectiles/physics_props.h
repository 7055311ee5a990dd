#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// A prop with a `Body` that comes loose when it is hit, swinging away from the match ball, or when it is touched.
class RigidbodyForceApplier : public Component {
 public:
  float force = 1000;  ///< m/s² for one physics step.
  Vec3 hingeAxis = kRight;

 protected:
  void OnStart() override;
  void OnContact(const Contact& contact) override;
};

/// Logs what its object touches.
class CollisionCheck : public Component {
 protected:
  void OnContact(const Contact& contact) override;
  void OnTrigger(Collider& other) override;
};

}  // namespace taviq
