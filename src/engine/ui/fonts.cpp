/*
 * Picks a face for each character, measures text and renders it as trimmed coverage. A face is
 * opened at its first use and then kept, with a single font whose size switches between measuring
 * and drawing. A pointer from `Typeface::At` therefore holds its size only until the next call for
 * that face. Calls must not overlap on several threads, since faces and their width caches are
 * shared.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/core/enum.h"
#include "engine/core/log.h"

namespace taviq::ui::fonts {
namespace {

// Indexed by the value of `Face`, so the order must match that enum.
constexpr std::array kFiles = {
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
};
/// Text is measured once, this large, so that a layout is the same at every resolution.
constexpr int kMeasuringPixels = 200;
/// Point sizes are whole numbers; at a quarter of the usual 72 dots an inch they give quarter pixels.
constexpr int kStepsPerPixel = 4;
// 50.25 pixels are asked for as 201 points, and 201 * 18 / 72 gives 50.25 again.
constexpr int kDpi = 72 / kStepsPerPixel;
constexpr size_t kMostWidthsKept = 20000;

class Typeface {
 public:
  explicit Typeface(Face face) {
    if (!TTF_WasInit()) TTF_Init();
    font.reset(TTF_OpenFontDPI(kFiles[ToInt(face)], steps, kDpi, kDpi));
    // The failed face is kept and not opened again. It has no glyphs, measures 0 and renders
    // nothing.
    if (!font) {
      log::Error("Cannot open the font {}", kFiles[ToInt(face)]);
      return;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    const bool isHindi = face == Face::Devanagari || face == Face::DevanagariBold;
    TTF_SetFontScriptName(font.get(), isHindi ? "Deva" : "Latn");
  }

  bool Has(char32_t code) const { return font && TTF_GlyphIsProvided32(font.get(), code); }

  /// Null when the file is missing.
  TTF_Font* At(float pixelSize) {
    // Never below one whole pixel. Resizing is skipped when the size is already set.
    const int wanted = std::max(kStepsPerPixel, RoundToInt(pixelSize * kStepsPerPixel));
    if (font && std::exchange(steps, wanted) != wanted) TTF_SetFontSizeDPI(font.get(), steps, kDpi, kDpi);
    return font.get();
  }

  // Widths for a font size of one pixel, by text.
  std::unordered_map<std::string, float> widths;

 private:
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
  int steps = kMeasuringPixels * kStepsPerPixel;
};

Typeface& Open(Face face) {
  static std::array<std::optional<Typeface>, kFiles.size()> typefaces;
  auto& typeface = typefaces[ToInt(face)];
  return typeface ? *typeface : typeface.emplace(face);
}

bool IsDevanagari(char32_t code) {
  // The joiners shape Hindi clusters, so they take the same face as the letters around them.
  const bool isJoiner = code == 0x200c || code == 0x200d;
  return (code >= 0x900 && code <= 0x97f) || isJoiner;
}

Coverage InkOf(const SDL_Surface& surface, IVec2 origin) {
  const auto alpha = [&](int x, int y) {
    // The pitch is in bytes and a pixel has four. Alpha is the top byte.
    return static_cast<uint8_t>(static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
  };
  // Starts inside out, so a picture without ink leaves the size at 0 and the copying loops idle.
  IVec2 low{surface.w, surface.h}, high{-1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (!alpha(x, y)) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  Coverage ink{glm::max(high - low + 1, 0), origin - low};
  for (int y = low.y; y <= high.y; ++y)
    for (int x = low.x; x <= high.x; ++x) ink.bytes.push_back(alpha(x, y));
  return ink;
}

}  // namespace

Face FaceFor(Font font, char32_t code) {
  if (IsDevanagari(code)) return font == Font::Body ? Face::Devanagari : Face::DevanagariBold;
  const Face own = font == Font::Body ? Face::Body : font == Font::Bold ? Face::Bold : Face::Heading;
  // ASCII takes the font's own face without a glyph lookup. Other characters try the own face,
  // then bold, then symbols, and fall back to the own face.
  if (code < 0x80) return own;
  for (const Face face : {own, Face::Bold, Face::Symbols})
    if (Open(face).Has(code)) return face;
  return own;
}

float Width(Face face, const std::string& text) {
  Typeface& typeface = Open(face);
  // Emptied before the insertion, so that the new entry is not lost while in use.
  if (typeface.widths.size() > kMostWidthsKept) typeface.widths.clear();
  const auto [entry, isNew] = typeface.widths.try_emplace(text);
  if (isNew) {
    int pixels = 0;
    if (TTF_Font* font = typeface.At(kMeasuringPixels)) TTF_SizeUTF8(font, text.c_str(), &pixels, nullptr);
    // A text 500 pixels wide at 200 is stored as 2.5, which makes 40 at size 16.
    entry->second = static_cast<float>(pixels) / kMeasuringPixels;
  }
  return entry->second;
}

Coverage Rasterise(Face face, const std::string& text, float pixelSize, int outline) {
  TTF_Font* font = Open(face).At(pixelSize);
  if (!font) return {};
  // The pen's start on the baseline, counted from the picture's top left.
  const IVec2 origin{outline, TTF_FontAscent(font) + outline};
  const int usualHeight = TTF_FontHeight(font) + 2 * outline;
  if (outline > 0) TTF_SetFontOutline(font, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  // The font is shared with `Width`, whose measurements would otherwise include the outline.
  if (outline > 0) TTF_SetFontOutline(font, 0);
  if (!surface) return {};
  Coverage ink = InkOf(*surface, origin);
  // A vowel sign that rises above the font's ascent makes the picture taller and pushes the baseline down.
  const bool touchesTop = ink.origin.y == origin.y;
  // A picture 64 high where 60 is usual puts the baseline 4 rows lower. When the top row is clear,
  // the extra height is not counted as above the text.
  if (touchesTop) ink.origin.y += std::max(0, surface->h - usualHeight);
  return ink;
}

}  // namespace taviq::ui::fonts
