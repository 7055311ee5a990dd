/*
 * Builds the vertices and triangles of flat and curved shapes under the geometry's current
 * transform and brush. Vertices go through Add, which transforms them, and faces through AddFace,
 * which looks at the transformed positions. Flat shapes work out one normal per face and share no
 * vertices between faces. Curved ones only supply a function to Surface, which lays a grid of
 * shared vertices and has SmoothNormals replace the normals it was given.
 */
#include <cmath>
#include <map>

#include "engine/render/mesh.h"

namespace taviq {
namespace {

float Part(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Round the y axis, moving to the right as seen from outside.
Vec3 Around(float turns) { return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)}; }

// The brush comes by value, so its other fields, such as colour and bone weights, carry over to
// the corner.
Vertex Corner(Vertex brush, Vec3 position, Vec3 normal, Vec2 uv) {
  brush.position = position;
  brush.normal = normal;
  brush.uv = uv;
  return brush;
}

/// Keeps a face's front on the outside under a mirroring transform, and leaves out one with no area.
void AddFace(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
  const auto coincide = [&](uint32_t i, uint32_t j) {
    return SquaredLength(geometry.vertices[i].position - geometry.vertices[j].position) < 1e-12f;
  };
  // At an ellipsoid's pole a whole row falls on one point, and one triangle of each cell there
  // ends here. Its vertices stay, only unused by it.
  if (coincide(a, b) || coincide(b, c) || coincide(a, c)) return;
  if (glm::determinant(glm::mat3(geometry.transform)) < 0) std::swap(b, c);
  geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

}  // namespace

uint32_t Geometry::Add(Vertex vertex) {
  vertex.position = transform * Vec4(vertex.position, 1);
  vertex.normal = Normalized(glm::mat3(transform) * vertex.normal);
  vertices.push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Geometry::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  // With edges of length one, the cross product depends on the angle between them and not on the
  // triangle's size.
  const Vec3 normal = Normalized(glm::cross(Normalized(b - a), Normalized(c - a)));
  const uint32_t first = Add(Corner(brush, a, normal, brush.uv));
  Add(Corner(brush, b, normal, brush.uv));
  Add(Corner(brush, c, normal, brush.uv));
  AddFace(*this, first, first + 1, first + 2);
}

void Geometry::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin, Vec2 uvMax) {
  // The diagonals still give a normal where two neighbouring corners coincide, and give a bent
  // quad a single one.
  const Vec3 normal = Normalized(glm::cross(Normalized(c - a), Normalized(d - b)));
  const uint32_t first = Add(Corner(brush, a, normal, uvMin));
  Add(Corner(brush, b, normal, {uvMax.x, uvMin.y}));
  Add(Corner(brush, c, normal, uvMax));
  Add(Corner(brush, d, normal, {uvMin.x, uvMax.y}));
  AddFace(*this, first, first + 1, first + 2);
  AddFace(*this, first, first + 2, first + 3);
}

void Geometry::Box(Vec3 centre, Vec3 size) {
  for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // On the top and bottom, up is parallel to the face's normal and their cross product would be
    // zero, so forward stands in.
    const Vec3 upAxis = out.y == 0 ? kUp : kForward;
    const Vec3 middle = centre + out * size / 2.0f;
    const Vec3 up = upAxis * size / 2.0f;
    const Vec3 right = glm::cross(out, upAxis) * size / 2.0f;
    // Clockwise from the top left as seen from outside, which makes Quad's normal point along
    // `out`.
    Quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
  }
}

void Geometry::Ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings) {
  // Row 0 is the top pole and the last row the bottom one. Surface needs rows from top to bottom
  // and columns to the right, seen from outside, or the faces turn inwards.
  Surface(segments, rings, [&](int column, int row) {
    const Vec2 uv(Part(column, segments), Part(row, rings));
    const Vec3 out = Around(uv.x) * std::sin(uv.y * kPi) + kUp * std::cos(uv.y * kPi);
    return Corner(brush, centre + out * radii, out, uv);
  });
}

void Geometry::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments) {
  const Quat upright = FromToRotation(kUp, to - from);
  // Row 0 is the `to` end, the top once upright. The ends stay open.
  Surface(segments, 1, [&](int column, int row) {
    const Vec3 out = upright * Around(Part(column, segments));
    return Corner(brush, row == 0 ? to + out * toRadius : from + out * fromRadius, out, {Part(column, segments), row});
  });
}

void Geometry::Lathe(const std::vector<Vec2>& profile, int segments) {
  // Needs at least two points, as uv divides by the number of rows. They are radius and height,
  // from top to bottom for the front to be outside.
  const int rows = static_cast<int>(profile.size()) - 1;
  Surface(segments, rows, [&](int column, int row) {
    const Vec2 uv(Part(column, segments), Part(row, rows));
    // Up is only a stand-by normal, kept where SmoothNormals finds no face to go by.
    return Corner(brush, Around(uv.x) * profile[row].x + kUp * profile[row].y, kUp, uv);
  });
}

void Geometry::Surface(int columns, int rows, const std::function<Vertex(int, int)>& at) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // Both borders get vertices: a ring of 8 segments has 9 a row, the last on the first's place but
  // with u at 1 instead of 0, so a texture closes properly.
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column) Add(at(column, row));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 4 columns, row 1 and column 2 give first + 7, and the vertex below it is first + 12.
      const uint32_t top = first + row * (columns + 1) + column;
      const uint32_t bottom = top + columns + 1;
      AddFace(*this, top, top + 1, bottom + 1);
      AddFace(*this, top, bottom + 1, bottom);
    }
  }
  SmoothNormals(first);
}

void Geometry::Append(const Geometry& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // `other` must not be this geometry, since Add grows the list being walked.
  for (const Vertex& vertex : other.vertices) Add(vertex);
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
    AddFace(*this, first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
}

void Geometry::SmoothNormals(size_t firstVertex) {
  // An odd cell size and offset keep round coordinates away from the cells' borders.
  const auto cell = [&](size_t vertex) {
    const glm::ivec3 at(glm::floor(vertices[vertex].position * 7919.0f + 0.37f));
    return std::array{at.x, at.y, at.z};
  };
  // Summed by place and not by index, so both vertices at a seam get the same normal.
  std::map<std::array<int, 3>, Vec3> sums;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    // One index speaks for the whole face, because Surface's faces use only vertices of their own
    // grid.
    if (indices[i] < firstVertex) continue;
    for (size_t k = 0; k < 3; ++k) {
      const Vec3 corner = vertices[indices[i + k]].position;
      const Vec3 a = Normalized(vertices[indices[i + (k + 1) % 3]].position - corner);
      const Vec3 b = Normalized(vertices[indices[i + (k + 2) % 3]].position - corner);
      // Weighted by angle, so a flat side split into two 45 degree corners counts the same as one
      // whole 90 degree corner.
      sums[cell(indices[i + k])] += Normalized(glm::cross(a, b)) * Angle(a, b);
    }
  }
  for (size_t i = firstVertex; i < vertices.size(); ++i)
    if (const Vec3 normal = Normalized(sums[cell(i)]); normal != Vec3(0)) vertices[i].normal = normal;
}

}  // namespace taviq
