#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace taviq {

/// A user's picture as it travels and is kept: the decimal code of its pixel format, "#", and the Base64 (with
/// padding) of the raw pixels of a 32 by 32 picture, top row first.
namespace picture_text {

inline constexpr int kSide = 32;
/// The code of the one format that the engine's pictures have: four bytes a pixel, red first.
inline constexpr int kRgba32 = 4;

/// Scales the picture to 32 by 32 first.
std::string Encode(const Bitmap& picture);
/// None for an empty text, a missing or leading "#", an unknown code, bad Base64 or too few or too many bytes.
std::optional<Bitmap> Decode(std::string_view text);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace picture_text
}  // namespace taviq
