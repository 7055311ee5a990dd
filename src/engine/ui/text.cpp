/*
 * Lays out a label's text, shrinks it to its rectangle and paints it. Layouts are cached with the
 * format they were made for, so a change to a public field such as `fontSize` is noticed at the
 * next query, while `SetText` has to clear them itself. `Paint` and `PaintedArea` share `Fitted`
 * and so agree on the lines.
 */
#include "engine/ui/text.h"

#include "engine/core/time.h"
#include "engine/ui/arranger.h"
#include "engine/ui/painter.h"

namespace taviq::ui {
namespace {

constexpr float kSmallestFontSize = 7;
/// Of the font size: the space above and below the letters, which may hang out of the rectangle.
constexpr float kLeading = 0.25f;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 1;

/// By how much a layout must be scaled to fit; 1 or more when it does.
float Slack(const TextLayout& layout, Vec2 room, float fontSize) {
  // Half a unit of width is forgiven, and a quarter of the font size in height. At size 20, a
  // layout of 120 by 24 in a room of 100 by 20 gives min(100.5 / 120, 25 / 24), about 0.84.
  const Vec2 ratio = (room + Vec2(0.5f, kLeading * fontSize)) / glm::max(layout.size, 1.f);
  return std::min(ratio.x, ratio.y);
}

}  // namespace

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  unwrapped = wrapped = fitted = std::nullopt;
  if (IsRunning()) Arranger::Invalidate();
}

Vec2 Text::NaturalSize(float width) const {
  const TextFormat format = Format(width);
  // Two slots, so that measuring with and without a wrap width in turn does not lay the text out
  // each time.
  auto& measured = format.wrapWidth > 0 ? wrapped : unwrapped;
  if (!measured || measured->format != format) measured = {format, {}, LayOutText(text, format)};
  return measured->layout.size;
}

const TextLayout& Text::Fitted(Vec2 room) const {
  TextFormat format = Format(room.x);
  if (fitted && fitted->format == format && fitted->room == room) return fitted->layout;
  fitted = {format, room, LayOutText(text, format)};
  // Each round lowers the size, so the loop ends: unwrapped text of size 22 with a slack of 0.8
  // goes to ceil(17.6) - 1 = 17, wrapped text to 21. At the smallest size the text is kept even if
  // it does not fit.
  while (shrinksToFit && room.x > 0 && room.y > 0 && format.size > kSmallestFontSize) {
    const float slack = Slack(fitted->layout, room, format.size);
    if (slack >= 1) break;
    // Wrapped text gains room in steps as its lines re-break, so it cannot jump straight to its size.
    format.size = std::max(kSmallestFontSize, std::ceil(wraps ? format.size : format.size * slack) - 1);
    // Only the layout is replaced. The stored format keeps the full size, which is what the next
    // call compares.
    fitted->layout = LayOutText(text, format);
  }
  return fitted->layout;
}

void Text::Paint(Painter& painter, const Bounds& area) const {
  if (text.empty() && !showsCaret) return;
  const TextLayout& layout = Fitted(area.Size());
  // With `align.y` at 1 the lines start at the top edge. Text higher than the area makes the
  // difference negative and hangs out by the same fractions.
  const float top = area.max.y - (area.Size().y - layout.size.y) * (1 - align.y);
  const auto penOf = [&](const TextLayout::Line& line) {
    return Vec2(area.min.x + (area.Size().x - line.width) * align.x, top - line.baseline);
  };
  const auto paintPass = [&](std::optional<Color> flat, float drop, float outline) {
    for (const TextLayout::Line& line : layout.lines) {
      for (const TextLayout::Piece& piece : line.pieces) {
        // The label's alpha is taken out of its own colour and applied to every pass, so shadow
        // and outline fade with the letters.
        const Color ink = flat.value_or(piece.color.value_or(color.WithAlpha(1))) * Color{1, 1, 1, color.a};
        painter.Word(piece, penOf(line) + Vec2(piece.x, -drop), outline, {.color = ink, .area = area, .slant = slant});
      }
    }
  };
  // Whole passes from back to front keep the outline of one letter off its neighbour. The shadow
  // has the outline's width to match the outlined shape.
  if (shadowDrop != 0) paintPass(shadowColor, shadowDrop, outlineWidth);
  if (outlineWidth > 0) paintPass(outlineColor, 0, outlineWidth);
  paintPass(std::nullopt, 0, 0);

  // Shown for the first half of each period, in real time.
  if (showsCaret && Repeat(time::RealNow(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) {
    const Vec2 foot = penOf(layout.lines.back()) + Vec2(layout.lines.back().width + 1, -fontSize * kLeading / 2);
    painter.Fill({foot, foot + Vec2(kCaretWidth, fontSize)}, 0, {.color = color});
  }
}

Bounds Text::PaintedArea(const Bounds& area) const {
  if (text.empty()) return {};
  const TextLayout& layout = Fitted(area.Size());
  float widest = 0;
  for (const TextLayout::Line& line : layout.lines) widest = std::max(widest, line.width);
  const float top = area.max.y - (area.Size().y - layout.size.y) * (1 - align.y);
  // The block is as wide as its widest line, which `penOf` in `Paint` starts at this same x.
  const float left = area.min.x + (area.Size().x - widest) * align.x;
  return {{left, top - layout.size.y}, {left + widest, top}};
}

}  // namespace taviq::ui
