#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace taviq {

/// An off-screen picture with depth and stencil, whose edges are smoothed by multisampling.
class RenderTarget {
 public:
  explicit RenderTarget(IVec2 size);
  RenderTarget(const RenderTarget&) = delete;
  ~RenderTarget();

  /// Makes it the place to draw, wiped to `color`.
  void Begin(Color color);
  /// Finishes the picture and leaves it bound for reading. Returns its texture.
  GLuint Resolve();

  const IVec2 size;

 private:
  std::array<GLuint, 2> framebuffers{};  ///< Multisampled, and resolved.
  std::array<GLuint, 2> renderbuffers{};
  GLuint texture = 0;
};

}  // namespace taviq
