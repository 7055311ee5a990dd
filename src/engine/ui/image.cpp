/*
 * Turns an image into painter calls: the shadow first, then the body, then the border, so that
 * each lies over the one before. The painting and the reported area rest on the same fitting and
 * the same tests for showing nothing, so a change to one belongs in the other too.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace taviq::ui {
namespace {

/// What the whole of a picture spans.
Bounds Fitted(Vec2 picture, const Bounds& area, Image::Fit fit) {
  if (fit == Image::Fit::Stretch || picture.x <= 0 || picture.y <= 0) return area;
  // A picture of 200 by 100 in an area of 100 by 100 has ratios 0.5 and 1. Contain takes 0.5 and
  // spans 100 by 50; Cover takes 1 and spans 200 by 100, which the callers crop.
  const Vec2 ratio = area.Size() / picture;
  const Vec2 half =
      picture * (fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.f;
  return {area.Centre() - half, area.Centre() + half};
}

}  // namespace

Bounds Image::PaintedArea(const Bounds& area) const {
  if (fillAmount <= 0 || area.Empty() || (needsTexture && !texture)) return {};
  return texture && sliceBorder <= 0 ? Fitted(texture->Size(), area, fit).Intersection(area) : area;
}

void Image::Paint(Painter& painter, const Bounds& area) const {
  if (fillAmount <= 0 || area.Empty() || (needsTexture && !texture)) return;
  const Bounds whole = texture && sliceBorder <= 0 ? Fitted(texture->Size(), area, fit) : area;
  Bounds shown = whole.Intersection(area);
  // The brush keeps the full area even if the bar is shortened below, so the gradient stays put
  // while the bar grows.
  Brush brush{color, shown, shape.slant, shape.gradient, fill, fillAmount};
  if (!texture && fill == Fill::Rightwards && fillAmount < 1) {
    // A bar is shortened and not cut, which keeps its end round.
    shown.max.x = Lerp(shown.min.x, shown.max.x, std::exchange(brush.fillAmount, 1));
  }
  // Trimmings take only the image's alpha: they fade along with it but keep their own hue.
  const auto trimming = [&](Color trim) {
    return Brush{trim * Color{1, 1, 1, color.a}, brush.area, shape.slant, {}, fill, brush.fillAmount};
  };

  if (shape.shadowBlur > 0) {
    const Vec2 drop{0, shape.shadowDrop};
    const bool isOpaque = color.a * shape.gradient.from.a * shape.gradient.to.a >= 1;
    painter.Shadow({shown.min - drop, shown.max - drop}, shape.radius, shape.shadowBlur, isOpaque,
                   trimming(shape.shadowColor));
  }
  const bool isHollow = shape.gradient.from.a <= 0 && shape.gradient.to.a <= 0;
  if (!texture) {
    if (!isHollow) painter.Fill(shown, shape.radius, brush);
  } else if (sliceBorder > 0) {
    painter.SlicedPicture(*texture, shown, sliceBorder, brush);
  } else {
    painter.Picture(*texture, whole, shown, shape.radius, brush);
  }
  // A hollow shape is nothing but its border, which therefore takes its colour.
  const Color border = isHollow ? shape.borderColor * color.WithAlpha(1) : shape.borderColor;
  if (shape.borderWidth > 0) painter.Border(shown, shape.radius, shape.borderWidth, trimming(border));
}

}  // namespace taviq::ui
