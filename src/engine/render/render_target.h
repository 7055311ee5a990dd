#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace taviq {

/// How a picture's edges are kept from showing stair steps.
enum class EdgeSmoothing {
  /// Four samples a pixel, resolved into the picture. A graphics processor hides the cost; a software rasteriser does
  /// more than twice the work for it.
  Multisampled,
  /// One sample a pixel: whoever shows the picture passes it through `EdgeSmoother`.
  AfterwardsFiltered,
};

/// What the frames of this machine use: multisampling where a graphics processor draws, else the filter.
EdgeSmoothing FrameSmoothing();

/// An off-screen picture with depth and stencil.
class RenderTarget {
 public:
  RenderTarget(IVec2 size, EdgeSmoothing smoothing);
  RenderTarget(const RenderTarget&) = delete;
  ~RenderTarget();

  /// Makes it the place to draw, wiped to `color`.
  void Begin(Color color);
  /// Finishes the picture and leaves it bound for reading. Returns its texture.
  GLuint Resolve();

  const IVec2 size;
  const EdgeSmoothing smoothing;

 private:
  std::array<GLuint, 2> framebuffers{};  ///< Drawn into, and resolved into when multisampled.
  /// Multisampled colour, and depth with stencil; or depth with stencil alone, first.
  std::array<GLuint, 2> renderbuffers{};
  GLuint texture = 0;
};

}  // namespace taviq
