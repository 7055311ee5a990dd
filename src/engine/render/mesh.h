#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace taviq {

struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};
  Color color{};                             ///< Multiplies the material.
  std::array<uint8_t, 4> bones{};            ///< Indexes into a `Skin`.
  std::array<float, 4> weights{1, 0, 0, 0};  ///< They add up to 1.
};

/// Triangles and the means to build them. A triangle a, b, c faces towards cross(b - a, c - a): its corners run
/// clockwise as seen from the front. The shapes take their colour, bones and placing from `brush` and `transform`.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Vertex brush;
  Mat4 transform{1};

  /// Adds a vertex, placed by `transform`, and returns its index.
  uint32_t Add(Vertex vertex);
  void Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// Corners clockwise from the front, starting at the top left of the texture rectangle.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
  void Box(Vec3 centre, Vec3 size);
  void Ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings);
  /// An open, tapering tube.
  void Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments);
  /// Spins a profile of (radius, y) points, listed from the top down, about the y axis.
  void Lathe(const std::vector<Vec2>& profile, int segments);
  /// A smooth sheet of `columns` by `rows` cells; `at` gives each corner, and the normals are worked out. Seen from
  /// the front, columns run to the right and rows run down. Corners that coincide share a normal.
  void Surface(int columns, int rows, const std::function<Vertex(int column, int row)>& at);
  void Append(const Geometry& other);

  /// Averages the normals of the triangles round each position, for the vertices from `firstVertex` on.
  void SmoothNormals(size_t firstVertex = 0);
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Geometry for drawing, built when it is first needed.
class Mesh {
 public:
  static MeshPtr Make(std::function<void(Geometry&)> build);
  /// A square of side 1 round the origin that faces -z, or that lies on the ground and faces up.
  static MeshPtr UprightSquare();
  static MeshPtr FlatSquare();

  explicit Mesh(std::function<void(Geometry&)> build) : build(std::move(build)) {}
  Mesh(const Mesh&) = delete;
  ~Mesh();

  const Geometry& Data();
  /// A sphere round it: the centre in xyz and the radius in w.
  Vec4 Bounds();

  /// For the renderer: binds its buffers, uploading them first if need be.
  void Bind();
  static void ReleaseGraphics();

 private:
  void DropBuffers();

  std::function<void(Geometry&)> build;
  std::optional<Geometry> geometry;
  Vec4 bounds;
  unsigned vertexArray = 0;
  std::array<unsigned, 2> buffers{};
};

}  // namespace taviq
