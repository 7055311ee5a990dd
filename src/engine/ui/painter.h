#pragma once

#include <span>

#include "engine/ui/atlas.h"
#include "engine/ui/batch.h"
#include "engine/ui/image.h"

namespace taviq::ui {

/// How a shape is coloured, leant and cut.
struct Brush {
  Color color;
  Bounds area;  ///< What the gradient spans, and whose centre the slant and the fill turn about.
  float slant = 0;
  Gradient gradient;
  Image::Fill fill = Image::Fill::Rightwards;
  float fillAmount = 1;
};

/// Turns shapes, pictures and words, given in a widget's own space, into triangles. A rounded shape is nine quads that
/// stretch one rasterised corner, which keeps both the triangles few and the shader trivial.
class Painter {
 public:
  /// Where the widget in hand is drawn.
  struct Placement {
    glm::mat3 toScreen{1};
    Color tint;
    Bounds clip;
  };

  Placement placement;

  void Fill(const Bounds& area, float radius, const Brush& brush);
  void Border(const Bounds& area, float radius, float width, const Brush& brush);
  /// A `hollow` one leaves out the middle, for a shape that will cover it.
  void Shadow(const Bounds& area, float radius, float blur, bool hollow, const Brush& brush);
  /// Shows what falls in `window` of a picture that spans `whole`.
  void Picture(Texture& texture, const Bounds& whole, const Bounds& window, float radius, const Brush& brush);
  void SlicedPicture(Texture& texture, const Bounds& area, float border, const Brush& brush);
  /// From the start of its baseline.
  void Word(const TextLayout::Piece& piece, Vec2 pen, float outline, const Brush& brush);
  void Flush() { batch.Flush(); }

  struct Point {
    Vec2 at;
    Vec2 uv;
    float alpha = 1;
  };

 private:
  /// One quadrant of a rounded shape, in pixels.
  struct Corner;

  /// The nearest point on the pixel grid, unless the widget is scaled or turned.
  Vec2 Snap(Vec2 point) const;
  template <class Make>
  Atlas::Cell CellFor(const std::string& key, Make make);
  void Rounded(const Bounds& area, float radius, Corner corner, bool hollow, const Brush& brush);
  void NineSlice(const std::array<Point, 4>& diagonal, bool hollow, unsigned texture, const Brush& brush);
  void Quad(Point low, Point high, unsigned texture, const Brush& brush);
  void Polygon(std::span<const Point> points, unsigned texture, const Brush& brush);
  void Emit(std::span<const Point> points, unsigned texture, const Brush& brush);

  Atlas atlas;
  Batch batch;
  std::vector<Batch::Vertex> scratch;
};

}  // namespace taviq::ui
