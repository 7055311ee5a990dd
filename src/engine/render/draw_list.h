#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace taviq {

class Camera;
class Skin;

/// What one camera is to draw in this frame.
class DrawList {
 public:
  struct Item {
    MeshPtr mesh;
    Material material;
    Mat4 model{1};
    const std::vector<Mat4>* palette =
        nullptr;  ///< For a skinned mesh, which `model` then only tells the mirroring of.
    float distance = 0;
  };

  /// Asks every running renderer on the camera's layers.
  DrawList(const Camera& camera, float aspect);

  // Spheres are a centre in xyz and a radius in w.
  bool Sees(Vec4 sphere) const;
  /// How much of the view's height it would fill; in a crowded view, less than that.
  float ScreenFraction(Vec4 sphere) const;
  /// Metres from the bottom of the view to its top, at the distance of `point`.
  float ViewHeightAt(Vec3 point) const;
  /// Worked out once for all the meshes of a skin.
  const std::vector<Mat4>* PaletteOf(Skin& skin);

  void Add(Item item, Vec3 centre);

  const Camera& camera;
  Mat4 viewProjection;
  Vec3 eye;
  Quat facing;
  std::vector<Item> items;
  std::vector<Item> shadows;

 private:
  void Gather();
  int TriangleCount() const;

  float detail = 1;
  std::array<Vec4, 6> planes;
  std::map<const Skin*, const std::vector<Mat4>*> palettes;
};

}  // namespace taviq
