#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

/// A shape that a `Body` or a ray can hit. It follows its object's transform, mirrored or scaled, and carries its tag.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Ring };

  // Each returns the collider: `object.Add<Collider>().Box({1, 2, 1}).isTrigger = true`.
  Collider& Box(Vec3 size, Vec3 at = {});
  Collider& Sphere(float radius, Vec3 at = {});
  /// Along y; `height` includes the caps.
  Collider& Capsule(float radius, float height, Vec3 at = {});
  /// An upright circular wall that stands on `at` and is hit from the inside.
  Collider& Ring(float radius, float height, Vec3 at = {});

  const std::string& Tag() const;

  Shape shape = Shape::Box;
  Vec3 centre;
  Vec3 size{1};  ///< Of the box round the shape.
  bool isTrigger = false;

  /// The pointer went down on it as the main camera sees it, is still down (every frame), and came up.
  Signal<> onPointerDown, onPointerDrag, onPointerUp;

  void OnEnable() override;
  void OnDisable() override;
};

struct Contact {
  Collider& other;
  Vec3 point;
  Vec3 normal;        ///< Away from `other`.
  Vec3 bodyPosition;  ///< Of the body's object at the moment of touching.
};

}  // namespace taviq
