#pragma once

#include "engine/render/gl.h"

namespace taviq {

/// The program that copies a picture of one sample a pixel to the bound framebuffer, pixel for pixel, and softens the
/// stair steps of its edges on the way. A pixel on an edge takes in some of its neighbour across the edge, the more
/// the less it is like its four neighbours: a pixel at a step of a shallow edge, or at the tip of a thin line, blends
/// more than one inside a straight run. It reads five texels a pixel and does not search along an edge, because a
/// software rasteriser runs every branch of a shader for every pixel: that costs about as much as the copy itself,
/// where four samples a pixel would double the work of the whole frame.
class EdgeSmoother {
 public:
  EdgeSmoother();
  EdgeSmoother(const EdgeSmoother&) = delete;
  ~EdgeSmoother();

  /// Given a strip of four vertices, it covers the viewport with the bound texture, which has premultiplied alpha and
  /// is the viewport's size.
  GLuint Program() const { return program; }

 private:
  GLuint program = 0;
};

}  // namespace taviq
