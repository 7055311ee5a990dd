#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace taviq {
class Bitmap;
}

namespace taviq::ui {

/// `Heading` is condensed and has only capitals. Hindi, and whatever else a font lacks, is taken from another.
enum class Font { Body, Bold, Heading };
enum class Face;

struct TextFormat {
  Font font = Font::Body;
  float size = 22;
  float wrapWidth = 0;  ///< 0 breaks lines only where the text does.
  bool markup = true;   ///< Obeys <b> and <color=#rrggbb> or <color=red>; drops <i> and <size>.

  bool operator==(const TextFormat&) const = default;
};

/// Text broken into lines, in the units of its font size.
struct TextLayout {
  /// A word, or as much of one as has one face and colour.
  struct Piece {
    std::string text;
    Face face;
    float size;
    std::optional<Color> color;
    float x = 0;  ///< From the start of its line.
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float baseline = 0;  ///< Down from the top of the text.
  };

  std::vector<Line> lines;
  Vec2 size;
};

TextLayout LayOutText(std::string_view text, const TextFormat& format);
std::string StripMarkup(std::string_view text);
/// The text, centred, on a clear picture of its own size, for boards and shirts. The format's sizes are pixels.
Bitmap PaintText(std::string_view text, const TextFormat& format, Color color = colors::kWhite);

}  // namespace taviq::ui
