#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace taviq {

class Environment;

/// Draws a `DrawList` into the bound framebuffer, which needs depth and stencil. Light is worked out per vertex, so
/// that a pixel costs one texture read.
class WorldPainter {
 public:
  WorldPainter();
  WorldPainter(const WorldPainter&) = delete;
  ~WorldPainter();

  /// Returns the number of triangles drawn.
  int Paint(const DrawList& list, bool withSky);

 private:
  struct Program {
    GLuint id = 0;
    GLint viewProjection, model, palette, tint, uvTransform, surface;
    int preparedFor = 0;  ///< The pass whose light it holds.
  };

  Program& Use(unsigned features);
  void Draw(const DrawList::Item& item, const Mat4& viewProjection, bool hazy = true);
  void DrawSky();
  void DrawShadows();

  std::map<unsigned, Program> programs;
  MeshPtr skyDome;
  const DrawList* list = nullptr;
  const Environment* environment = nullptr;
  int pass = 0;
  int triangles = 0;
};

}  // namespace taviq
