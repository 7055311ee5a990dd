#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace taviq::ui {

/// A label. Text that is too large for its rectangle shrinks until it fits.
class Text : public Graphic {
 public:
  Font font = Font::Body;
  float fontSize = 22;
  Vec2 align{0.5f};  ///< (0, 1) is the top left.
  bool wraps = false;
  bool shrinksToFit = true;
  bool markup = true;
  float slant = 0;  ///< As for a `Shape`.
  float outlineWidth = 0;
  Color outlineColor = colors::kBlack;
  float shadowDrop = 0;
  Color shadowColor = colors::kBlack.WithAlpha(0.5f);
  bool showsCaret = false;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  /// The room it takes at its full font size, given a width to wrap at or 0.
  Vec2 NaturalSize(float width = 0) const;
  /// As it is drawn in a rectangle of this size.
  const TextLayout& Fitted(Vec2 room) const;

  void Paint(Painter& painter, const Bounds& area) const override;
  /// The lines as they are set, without the leading above and below them.
  Bounds PaintedArea(const Bounds& area) const override;

 private:
  struct Measured {
    TextFormat format;
    Vec2 room;
    TextLayout layout;
  };

  TextFormat Format(float width) const { return {font, fontSize, wraps ? width : 0, markup}; }

  std::string text;
  mutable std::optional<Measured> unwrapped, wrapped, fitted;
};

/// Writes to a label that may be missing.
inline void SetText(Text* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace taviq::ui
