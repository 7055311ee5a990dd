#pragma once

#include <functional>
#include <string>

#include "content/stadium/venue.h"
#include "engine/render/renderers.h"

/// The pieces of a stadium. Each builds under a root that stands at the centre of the ground.
namespace taviq::content {

void AddField(SceneObject& root, const Venue& venue);
void AddStands(SceneObject& root, const Venue& venue);
void AddFixtures(SceneObject& root, const Venue& venue);
void AddScenery(SceneObject& root, const Venue& venue);
/// Over the big screen, each flying the flag of one side of the match.
void AddFlagpoles(SceneObject& root, const Venue& venue);

/// A child with one mesh, which is built when first drawn.
MeshRenderer& AddPart(SceneObject& parent, std::string name, Material material, std::function<void(Geometry&)> build);

/// A place by its bearing from the centre (degrees clockwise from +z) and its (radius, height).
Vec3 Polar(float bearing, Vec2 radiusAndHeight);

/// A stretch of a circle round the centre, between two bearings.
struct Arc {
  float from, to;

  float Middle() const { return (from + to) / 2; }
  Arc Slice(int index, int count) const;
  /// The face that joins two (radius, height) points along the arc. It looks at the centre when `top` is above
  /// `bottom`, and up when it is further out.
  void Face(Geometry& geometry, Vec2 top, Vec2 bottom, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) const;
  /// A face that shows one of the sponsors' boards.
  void Board(Geometry& geometry, Vec2 top, Vec2 bottom, int sponsor) const;
};

inline constexpr Arc kFullCircle{0, 360};

}  // namespace taviq::content
