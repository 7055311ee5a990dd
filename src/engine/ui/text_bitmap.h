#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/text_layout.h"

namespace taviq::ui {

/// One line of white, condensed capitals, on a picture about `pixelHeight` high of which they take two thirds.
inline Bitmap TextBitmap(std::string_view text, int pixelHeight) {
  return PaintText(text, {.font = Font::Heading, .size = static_cast<float>(pixelHeight), .markup = false});
}

}  // namespace taviq::ui
