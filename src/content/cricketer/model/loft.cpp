/*
 * Builds skinned surfaces in the bind pose out of stacked rings. `AddTo` picks the rings for the
 * level of detail, takes the transform from the bone's bind matrix, and shapes, weighs and sculpts
 * each vertex in that order. `ModelOn` readies the geometry for shapes that follow a single bone.
 */
#include "content/cricketer/model/loft.h"

#include <cmath>
#include <utility>

namespace taviq::content {
namespace {

/// A head and all that is worn on it are a little larger than life, to read from across the ground.
constexpr float kHeadScale = 1.07f;

Mat4 BindMatrix(int bone) {
  static const Pose kBind = ToFigureSpace(BindPose());
  return Compose(kBind[bone].position, kBind[bone].rotation, Vec3(bone == kHead ? kHeadScale : 1));
}

// A negative base with a fractional power would give NaN, so the sign is put back afterwards.
float SignedPower(float value, float power) {
  return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), power), value);
}

// Joints have to be listed from the top down, as the loop stops at the first whose blend zone
// starts at or below `y`. With a joint at 0.5 and a blend of 0.1, a vertex at 0.6 still follows
// the upper bone alone.
void Weigh(const Loft& loft, Vertex& vertex, float y) {
  int above = loft.topBone >= 0 ? loft.topBone : loft.bone;
  int below = above;
  float share = 0;
  for (const Loft::Joint& joint : loft.joints) {
    if (y >= joint.y + joint.blend) break;
    above = std::exchange(below, joint.bone);
    share = Smooth(InverseLerp(joint.y + joint.blend, joint.y - joint.blend, y));
  }
  vertex.bones = {static_cast<uint8_t>(above), static_cast<uint8_t>(below), 0, 0};
  vertex.weights = {1 - share, share, 0, 0};
}

}  // namespace

void Loft::AddTo(Geometry& geometry, Detail detail) const {
  std::vector<Ring> kept;
  for (const Ring& ring : rings) {
    if (ring.keptTo >= detail) kept.push_back(ring);
  }
  if (kept.size() < 2) return;

  // A ring of few corners lies well inside the shape, so it is blown up to look as thick.
  const float swell = 1 + 0.5f * (1 - std::cos(arcDegrees * kDegToRad / static_cast<float>(2 * segments)));
  geometry.transform = BindMatrix(bone) * placing;
  geometry.Surface(segments, static_cast<int>(kept.size()) - 1, [&](int column, int row) {
    const Ring& ring = kept[row];
    const float across = static_cast<float>(column) / static_cast<float>(segments);
    const float angle = (across - 0.5f) * arcDegrees * kDegToRad;
    const float sideways = SignedPower(-std::sin(angle), 2 / squareness) * swell;
    const float forward = SignedPower(std::cos(angle), 2 / squareness) * swell;
    // The texture height is measured over all the rings, not just the kept ones, so that a texture
    // stays in place when the detail changes.
    Vertex vertex{.position = {ring.x + sideways * ring.halfWidth, ring.y,
                               ring.z + forward * (forward > 0 ? ring.front : ring.back)},
                  .uv = uv.At({across, InverseLerp(rings.front().y, rings.back().y, ring.y)}),
                  .color = color.Shade(ring.shade)};
    Weigh(*this, vertex, ring.y);
    if (sculpt) sculpt(vertex, 2 * across - 1, ring);
    return vertex;
  });
}

// `AddTo` replaces this transform, so call it again after adding a loft.
void ModelOn(Geometry& geometry, int bone, Color color, Vec2 uv) {
  geometry.transform = BindMatrix(bone);
  geometry.brush = {.uv = uv, .color = color, .bones = {static_cast<uint8_t>(bone), 0, 0, 0}};
}

}  // namespace taviq::content
