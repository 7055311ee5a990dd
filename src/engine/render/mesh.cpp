/*
 * Builds a mesh's geometry when it is first asked for and uploads it when it is first bound. Bind
 * goes through Data, so neither needs an earlier call. Uploaded meshes stand in a shared set,
 * through which ReleaseGraphics drops all their buffers; the geometry stays in memory, so the next
 * Bind uploads it again.
 */
#include "engine/render/mesh.h"

#include <cstddef>
#include <set>
#include <utility>

#include "engine/render/gl.h"

namespace taviq {
namespace {

// Never destroyed: a mesh with static storage may outlive it.
std::set<Mesh*>& Uploaded() {
  static auto& meshes = *new std::set<Mesh*>;
  return meshes;
}

Vec4 SphereRound(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 low = vertices.front().position, high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The middle of the bounding box, then the distance to the furthest vertex: points at x 0 and 2
  // give centre 1 and radius 1.
  Vec4 sphere((low + high) / 2.0f, 0);
  for (const Vertex& vertex : vertices) sphere.w = std::max(sphere.w, Distance(Vec3(sphere), vertex.position));
  return sphere;
}

/// In the order of the locations in the surface shader.
void DescribeVertices() {
  constexpr struct {
    int size;
    GLenum type;
    size_t offset;
  } kAttributes[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                     {3, GL_FLOAT, offsetof(Vertex, normal)},
                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                     {4, GL_FLOAT, offsetof(Vertex, color)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                     {4, GL_FLOAT, offsetof(Vertex, weights)}};
  // Position gets location 0 and weights 5. Bone bytes are not normalised, so 3 reaches the shader
  // as 3.0.
  GLuint location = 0;
  for (const auto& [size, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
    glVertexAttribPointer(location++, size, type, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  }
}

template <class Item>
void Fill(GLenum target, GLuint buffer, const std::vector<Item>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshPtr Mesh::Make(std::function<void(Geometry&)> build) { return std::make_shared<Mesh>(std::move(build)); }

MeshPtr Mesh::UprightSquare() {
  static const MeshPtr mesh = Make([](Geometry& g) {
    // Faces -z, towards a camera that looks along +z.
    g.Quad({-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0});
  });
  return mesh;
}

MeshPtr Mesh::FlatSquare() {
  static const MeshPtr mesh = Make([](Geometry& g) {
    g.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
  });
  return mesh;
}

// An uploaded mesh still needs the GL context here; one that is not makes no GL call.
Mesh::~Mesh() { DropBuffers(); }

const Geometry& Mesh::Data() {
  if (!geometry) {
    // Emptying `build` lets go of whatever it captured once it has run.
    std::exchange(build, nullptr)(geometry.emplace());
    bounds = SphereRound(geometry->vertices);
  }
  return *geometry;
}

Vec4 Mesh::Bounds() {
  // Called for its side effect: the bounds are set along with the geometry.
  Data();
  return bounds;
}

void Mesh::Bind() {
  if (vertexArray != 0) return glBindVertexArray(vertexArray);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  // Must come before the buffers are filled, since the vertex array records the element buffer and
  // attributes set while it is bound.
  glBindVertexArray(vertexArray);
  Fill(GL_ARRAY_BUFFER, buffers[0], Data().vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], Data().indices);
  DescribeVertices();
  Uploaded().insert(this);
}

void Mesh::DropBuffers() {
  if (vertexArray == 0) return;
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  // Zero means not uploaded, which makes a second call harmless and the next Bind start afresh.
  vertexArray = 0;
  Uploaded().erase(this);
}

// DropBuffers takes the mesh out of the set, so the loop fetches the first one anew each time
// instead of holding an iterator.
void Mesh::ReleaseGraphics() {
  while (!Uploaded().empty()) (*Uploaded().begin())->DropBuffers();
}

}  // namespace taviq
