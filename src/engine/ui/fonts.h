#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/text_layout.h"

namespace taviq::ui {

/// One font file.
enum class Face { Body, Bold, Heading, Devanagari, DevanagariBold, Symbols };

/// How much of each pixel a shape covers, top row first.
struct Coverage {
  IVec2 size;
  IVec2 origin;  ///< For text, the start of its baseline.
  std::vector<uint8_t> bytes;
};

namespace fonts {

/// The face that draws a character of this font.
Face FaceFor(Font font, char32_t code);
/// Of shaped text, in multiples of the font size.
float Width(Face face, const std::string& text);
/// Shaped text, cropped to its ink; with an `outline`, in pixels, the stroke round it instead.
Coverage Rasterise(Face face, const std::string& text, float pixelSize, int outline = 0);

}  // namespace fonts
}  // namespace taviq::ui
