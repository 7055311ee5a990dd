#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace taviq {

class DrawList;

/// A component that draws something in the world while it is running.
class Renderer : public Component {
 public:
  Material material;
  unsigned layers = 1;  ///< Drawn by the cameras that share a bit with it.
  /// Where the view is taller than this many metres, a rigid mesh, blob or trail shrinks no further on the screen.
  std::optional<float> holdsSizeBeyond;

  /// Adds what one camera should draw of it.
  virtual void Submit(DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// What `holdsSizeBeyond` makes of its size at `point`: 1 or more.
  float Magnification(const DrawList& list, Vec3 point) const;
};

/// The bones that deform the meshes of one figure, which are modelled in the space of the skin's own object. All of
/// them are culled, and take their level of detail, by the sphere round `bones[0]`.
class Skin : public Component {
 public:
  /// Takes the bones' present pose as the one that the meshes were modelled in.
  void Bind(const std::vector<SceneObject*>& skeleton);
  /// From model space to the world, for each bone.
  const std::vector<Mat4>& Palette();

  std::vector<Ref<SceneObject>> bones;
  float radius = 1.5f;

 private:
  std::vector<Mat4> inverseBind;
  std::vector<Mat4> palette;
};

class MeshRenderer : public Renderer {
 public:
  struct Level {
    MeshPtr mesh;                 ///< None draws nothing.
    float minScreenFraction = 0;  ///< Used while the bounding sphere is at least this part of the view's height.
  };

  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, Material look = {});
  void SetMesh(MeshPtr mesh) { levels = {{std::move(mesh)}}; }

  std::vector<Level> levels;  ///< Finest first.
  Ref<Skin> skin;             ///< None for a rigid mesh.
  bool castsShadow = false;   ///< On the ground, from the sun, with a coarser level than the one seen.
  bool facesCamera = false;   ///< Turns a mesh that faces -z towards the camera.

  void Submit(DrawList& list) override;
};

/// A soft dark patch on the ground straight below the object.
class BlobShadow : public Renderer {
 public:
  float radius = 0.5f;
  float opacity = 0.4f;
  float fadeHeight = 40;  ///< Metres above the ground at which it has faded to a third.

  void Submit(DrawList& list) override;
};

/// A line of text in the world, centred on its object and readable from -z. Its colour is the material's tint.
class WorldText : public Renderer {
 public:
  std::string text;
  float height = 1;  ///< Metres.
  bool facesCamera = false;

  void Submit(DrawList& list) override;

 private:
  std::string painted;
};

/// A ribbon that fades out behind a moving object.
class Trail : public Renderer {
 public:
  Trail();

  float seconds = 0.5f;
  float startWidth = 0.1f;
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};

  void Clear() { points.clear(); }
  /// Its oldest point, where it starts; nothing while it has not yet been drawn out.
  std::optional<Vec3> Tail() const { return points.empty() ? std::nullopt : std::optional(points.front().position); }

  void OnEnable() override;
  void OnAfterMovement() override;
  void Submit(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    float time;
  };
  std::vector<Point> points;
};

}  // namespace taviq
