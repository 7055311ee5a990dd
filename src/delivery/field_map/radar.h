#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// Gives itself one blip for every object that is tagged as a player.
class Radar : public Component {
 public:
  std::vector<Ref<SceneObject>> players;

 protected:
  void OnStart() override;
};

/// A level circle round its object, drawn by the object's `MeshRenderer`.
class DrawRadar : public Component {
 public:
  /// The last point overlaps the first.
  std::vector<Vec3> Points() const;

  float thetaScale = 0.01f;  ///< Turns from one point to the next.
  float radius = 3;

 protected:
  void OnStart() override;
};

}  // namespace taviq
