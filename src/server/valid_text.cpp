#include "server/valid_text.h"

#include <cctype>
#include <cstdint>

namespace taviq::server {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The length of the well-formed character at the start of `text`, or 0 when there is none.
size_t CharacterAt(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t lowest = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, lowest = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, lowest = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, lowest = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

/// Whether the well-formed character of `length` bytes at the start of `text` is a control character.
bool IsControl(std::string_view text, size_t length) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080-U+009F, the C1 controls, are 0xC2 0x80 to 0xC2 0x9F.
  return length == 2 && lead == 0xC2 && static_cast<uint8_t>(text[1]) <= 0x9F;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterAt(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string valid;
  valid.reserve(text.size() + 8);
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterAt(text.substr(at));
    if (length == 0) {
      valid += kReplacement;
      ++at;
    } else {
      valid.append(text.substr(at, length));
      at += length;
    }
  }
  return valid;
}

bool IsShowableText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharacterAt(text.substr(at));
    if (length == 0 || IsControl(text.substr(at), length)) return false;
    at += length;
  }
  return true;
}

std::string ShowableText(std::string_view text) {
  if (IsShowableText(text)) return std::string(text);
  const std::string valid = ValidUtf8(text);
  std::string shown;
  shown.reserve(valid.size());
  for (size_t at = 0; at < valid.size();) {
    const std::string_view rest = std::string_view(valid).substr(at);
    const size_t length = CharacterAt(rest);
    if (!IsControl(rest, length)) shown.append(rest.substr(0, length));
    at += length;
  }
  return shown;
}

std::string TidyText(std::string_view text, size_t mostBytes) {
  std::string tidy = ShowableText(text);
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!tidy.empty() && isSpace(tidy.back())) tidy.pop_back();
  tidy.erase(0, tidy.find_first_not_of(" \t\n\v\f\r"));
  if (tidy.size() > mostBytes) {
    size_t cut = mostBytes;
    while (cut > 0 && (static_cast<unsigned char>(tidy[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    tidy.resize(cut);
    while (!tidy.empty() && isSpace(tidy.back())) tidy.pop_back();
  }
  return tidy;
}

}  // namespace taviq::server
