/*
 * Breaks text into lines of positioned pieces and can paint the result into a bitmap. `LayOutText`
 * feeds one `Typesetter` span after span, so a word may run on across a change of colour or
 * weight. Blanks and breaks close the word being built, which is then measured and put on the last
 * line; `Finish` closes the last word and stacks the lines downwards. `PaintText` walks that
 * layout and centres each line.
 */
#include "engine/ui/text_layout.h"

#include <utility>

#include "engine/render/bitmap.h"
#include "engine/ui/fonts.h"
#include "engine/ui/markup.h"
#include "engine/ui/utf8.h"

namespace taviq::ui {
namespace {

// In multiples of the font size.
constexpr float kCapitalHeight = 0.71f;
constexpr float kLineHeight = 1.3f;
constexpr float kHeadingLineHeight = 1.04f;
constexpr float kHindiLineHeight = 1.48f;
constexpr float kSpaceWidth = 0.27f;
constexpr float kHeadingSpaceWidth = 0.19f;
/// Other faces look much larger than the condensed one at the same size.
constexpr float kStandInScale = 0.8f;
constexpr int kSpacesInTab = 4;
constexpr float kRoundingSlack = 0.01f;

/// Sets characters into words, and words into lines.
class Typesetter {
 public:
  // The first line exists from the start, so `lines.back()` is valid throughout, and empty text
  // still has the height of one line.
  explicit Typesetter(const TextFormat& format) : format(format) { layout.lines.emplace_back(); }

  void Add(const Span& span) {
    const Font font = span.bold && format.font == Font::Body ? Font::Bold : format.font;
    for (std::string_view rest = span.text; !rest.empty();) {
      const Character character = TakeCharacter(rest);
      if (character.code > ' ') {
        AddToWord(character.bytes, fonts::FaceFor(font, character.code), span.color);
      } else {
        // Other control characters, such as a carriage return, end the word but add no width.
        AddBlank(character.code);
      }
    }
  }

  TextLayout Finish() {
    EndWord();
    for (TextLayout::Line& line : layout.lines) {
      const float height = HeightOf(line);
      // Centres the capitals in the line's height: body text of size 22 has a height of 28.6 and
      // capitals of 15.62, so its first baseline is at 22.11.
      line.baseline = layout.size.y + (height + kCapitalHeight * format.size) / 2;
      layout.size = {std::max(layout.size.x, line.width), layout.size.y + height};
    }
    return std::move(layout);
  }

 private:
  bool IsHeading() const { return format.font == Font::Heading; }

  void AddToWord(std::string_view bytes, Face face, std::optional<Color> color) {
    // A new face or colour starts a new piece, yet the pieces stay one word, which is never broken
    // between them.
    if (word.empty() || word.back().face != face || word.back().color != color)
      word.push_back({{}, face, format.size * (IsHeading() && face != Face::Heading ? kStandInScale : 1), color});
    word.back().text += bytes;
  }

  void AddBlank(char32_t code) {
    EndWord();
    const float space = format.size * (IsHeading() ? kHeadingSpaceWidth : kSpaceWidth);
    if (code == ' ') blank += space;
    if (code == '\t') blank += space * kSpacesInTab;
    if (code == '\n') BreakLine();
  }

  void BreakLine() {
    layout.lines.emplace_back();
    blank = 0;
  }

  // With `wrapWidth` 100, a line of 60, a blank of 6 and a word of 40 make 106, so the word moves
  // down and `BreakLine` drops the blank. A word too wide for an empty line stays there whole and
  // sticks out.
  void EndWord() {
    if (word.empty()) return;
    float width = 0;
    for (TextLayout::Piece& piece : word) width += piece.width = fonts::Width(piece.face, piece.text) * piece.size;
    const bool overflows = layout.lines.back().width + blank + width > format.wrapWidth + kRoundingSlack;
    if (format.wrapWidth > 0 && overflows && !layout.lines.back().pieces.empty()) BreakLine();

    TextLayout::Line& line = layout.lines.back();
    line.width += std::exchange(blank, 0);
    for (TextLayout::Piece& piece : word) {
      piece.x = line.width;
      line.width += piece.width;
      line.pieces.push_back(std::move(piece));
    }
    word.clear();
  }

  float HeightOf(const TextLayout::Line& line) const {
    for (const TextLayout::Piece& piece : line.pieces)
      if (piece.face == Face::Devanagari || piece.face == Face::DevanagariBold) return piece.size * kHindiLineHeight;
    return format.size * (IsHeading() ? kHeadingLineHeight : kLineHeight);
  }

  // Held by reference, so the format must outlive the typesetter.
  const TextFormat& format;
  TextLayout layout;
  std::vector<TextLayout::Piece> word;
  float blank = 0;  ///< The width of the spaces since the last word.
};

void Stamp(Bitmap& picture, const Coverage& ink, IVec2 pen, Color color) {
  const IVec2 corner = pen - ink.origin;
  for (int y = 0; y < ink.size.y; ++y)
    for (int x = 0; x < ink.size.x; ++x)
      picture.Blend(corner.x + x, corner.y + y, color.WithAlpha(color.a * ink.bytes[y * ink.size.x + x] / 255));
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
  Typesetter typesetter(format);
  for (const Span& span : format.markup ? ParseMarkup(text) : std::vector{Span{text}}) typesetter.Add(span);
  return typesetter.Finish();
}

Bitmap PaintText(std::string_view text, const TextFormat& format, Color color) {
  const TextLayout layout = LayOutText(text, format);
  // One spare pixel on each side; the `+ 1` on the baseline below matches the upper one. A width
  // of 50.6 gives 52 pixels, and that line starts at 0.7 before rounding.
  const IVec2 size = IVec2(layout.size) + 2;
  Bitmap picture(size.x, size.y, color.WithAlpha(0));
  for (const TextLayout::Line& line : layout.lines) {
    for (const TextLayout::Piece& piece : line.pieces) {
      const Vec2 pen{(size.x - line.width) / 2 + piece.x, line.baseline + 1};
      Stamp(picture, fonts::Rasterise(piece.face, piece.text, piece.size), glm::round(pen),
            piece.color.value_or(color));
    }
  }
  return picture;
}

}  // namespace taviq::ui
