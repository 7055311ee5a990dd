#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/rect.h"

namespace taviq::ui {

/// Gathers the interface's triangles, and draws them with one call for each change of texture or clip.
class Batch {
 public:
  struct Vertex {
    Vec2 pixel;
    Vec2 uv;
    std::array<uint8_t, 4> color;  ///< Premultiplied.
  };

  Batch();
  Batch(const Batch&) = delete;
  ~Batch();

  /// A convex polygon, cut to `clip` in pixels.
  void Add(std::span<const Vertex> polygon, unsigned texture, const Bounds& clip);
  void Flush();

 private:
  struct Run {
    unsigned texture;
    glm::ivec4 scissor;
    int vertexCount = 0;
  };

  void SetUpState() const;

  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  unsigned program = 0;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
  unsigned sampler = 0;
};

}  // namespace taviq::ui
