/*
 * Turns a bitmap into a line of text and back, with a Base64 coder of its own. Encode scales to a
 * fixed square and writes the format code, a '#' and the coded pixels; Decode undoes this from the
 * front and gives no value at the first part that does not fit. Both rely on kSide and kRgba32, so
 * a change to either makes text written earlier unreadable.
 */
#include "multiplayer/picture_text.h"

#include <array>
#include <cstring>

#include "engine/core/text.h"

namespace taviq::picture_text {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBytesPerPixel = 4;

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  // Three bytes make one 24-bit group, cut into four 6-bit digits. Missing bytes count as zero,
  // and a digit that would hold no input becomes '='. The single byte 0x41 gives the group
  // 0x410000, the digits 16 and 16, and so "QQ==".
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) group = (group << 8) | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0);
    for (size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::array<int, 256> values{};
  values.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      const bool isLastGroup = i + 4 == text.size();
      if (c == '=' && isLastGroup && k >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      const int value = values[static_cast<uint8_t>(c)];
      // Once padding has begun no digit may follow, so "QQ=A" is refused.
      if (value < 0 || padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xff);
  }
  return bytes;
}

std::string Encode(const Bitmap& picture) {
  Bitmap small(kSide, kSide);
  small.Draw(picture, {0, 0}, {kSide, kSide});
  const std::string_view pixels(reinterpret_cast<const char*>(small.Data()),
                                static_cast<size_t>(kSide * kSide * kBytesPerPixel));
  return std::to_string(kRgba32) + "#" + ToBase64(pixels);
}

std::optional<Bitmap> Decode(std::string_view text) {
  const size_t hash = text.find('#');
  if (hash == std::string_view::npos || hash == 0) return std::nullopt;
  if (ParseInt(text.substr(0, hash)) != kRgba32) return std::nullopt;
  const std::optional<std::string> bytes = FromBase64(text.substr(hash + 1));
  // The size must be exactly 32 * 32 * 4 = 4096 bytes, because the copy below writes as many bytes
  // as were decoded into a bitmap of that size.
  if (!bytes || bytes->size() != static_cast<size_t>(kSide * kSide * kBytesPerPixel)) return std::nullopt;
  Bitmap picture(kSide, kSide);
  std::memcpy(picture.Data(), bytes->data(), bytes->size());
  return picture;
}

}  // namespace taviq::picture_text
