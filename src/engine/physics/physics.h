#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace taviq::physics {

inline constexpr Vec3 kGravity{0, -9.8f, 0};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The nearest collider on the ray, triggers included.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = 1000);

/// From where an object is to where it is drawn, if it is or rides on a `Body`.
Vec3 DrawOffsetOf(const SceneObject& object);

// For the main loop.
void BeginStep();
void EndStep();
void DispatchPointer();

}  // namespace taviq::physics
