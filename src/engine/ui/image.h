#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace taviq::ui {

/// Multiplies a colour from the top to the bottom, or from left to right.
struct Gradient {
  Color from;
  Color to;
  bool horizontal = false;
};

/// The outline of a panel or picture, and its trimmings. Lengths are canvas units.
struct Shape {
  static constexpr float kRound = 1e4f;  ///< The radius of a circle or a pill.

  float radius = 0;
  float slant = 0;  ///< How far it leans to the right for each unit of height.
  Gradient gradient;
  float borderWidth = 0;
  Color borderColor;
  float shadowBlur = 0;
  float shadowDrop = 0;
  Color shadowColor = colors::kClear;
};

/// A picture, or without one a plain shape of its colour.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// The way in which it grows with `fillAmount`. The turning ones start at twelve o'clock.
  enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

  Image() { blocksPointer = true; }

  TexturePtr texture;
  Fit fit = Fit::Contain;
  float sliceBorder = 0;  ///< Pixels at a picture's edges that keep their size while its middle stretches.
  Shape shape;
  bool needsTexture = false;  ///< Shows nothing, and not a plain shape, while it has no picture.
  Fill fill = Fill::Rightwards;
  float fillAmount = 1;

  /// By resource path.
  void SetPicture(std::string_view path) { texture = Texture::Load(path); }

  void Paint(Painter& painter, const Bounds& area) const override;
  Bounds PaintedArea(const Bounds& area) const override;
};

}  // namespace taviq::ui
