#pragma once

#include <functional>
#include <vector>

#include "content/cricketer/skeleton.h"
#include "engine/render/mesh.h"

namespace taviq::content {

enum class Detail { Near, Mid, Far };

/// The first, second or third of these, by the level of detail.
constexpr int ByDetail(Detail detail, int near, int mid, int far) {
  return detail == Detail::Near ? near : detail == Detail::Mid ? mid : far;
}

/// A part of a texture.
struct UvRect {
  Vec2 min{0, 0};
  Vec2 max{1, 1};

  Vec2 At(Vec2 within) const { return min + (max - min) * within; }
  Vec2 Within(Vec2 uv) const { return (uv - min) / (max - min); }
  bool Contains(Vec2 uv) const { return uv.x >= min.x && uv.y >= min.y && uv.x < max.x && uv.y < max.y; }
};

/// A cross-section of a `Loft`, in metres.
struct Ring {
  float y = 0;
  float halfWidth = 0;
  float front = 0;  ///< towards +z
  float back = 0;
  Detail keptTo = Detail::Near;  ///< the coarsest level that has it
  float z = 0;
  float x = 0;
  float shade = 1;
};

/// A smooth skin stretched over rings that are stacked from the top down, in the space of one bone.
struct Loft {
  /// Below `y` the skin follows `bone`; it changes over within `blend` metres on either side.
  struct Joint {
    float y = 0;
    float blend = 0;
    int bone = 0;
  };

  int bone = kPelvis;  ///< whose space it is modelled in
  std::vector<Ring> rings{};
  int segments = 8;
  /// With none it follows `bone` alone. Above the first one it follows `topBone`, if there is one, or else `bone`.
  std::vector<Joint> joints{};
  int topBone = -1;
  /// Across: once round, with the front in the middle and the figure's left after it. Down: by height.
  UvRect uv{};
  Color color{};
  float squareness = 2;  ///< 2 is an ellipse
  float arcDegrees = 360;
  /// Moves and turns it within the bone's space.
  Mat4 placing{1};
  /// A last touch to each vertex; `around` runs from -1 to 1 with 0 at the front.
  std::function<void(Vertex& vertex, float around, const Ring& ring)> sculpt{};

  void AddTo(Geometry& geometry, Detail detail) const;
};

/// Has the shapes that are added next modelled in the space of `bone`, and follow it rigidly.
void ModelOn(Geometry& geometry, int bone, Color color = {}, Vec2 uv = {});

}  // namespace taviq::content
