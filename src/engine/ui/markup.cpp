/*
 * Splits text into stretches of one colour and weight. The parser looks for bracketed tags and
 * offers each to the running style; a tag that the style refuses stays in the text. The spans are
 * views into the caller's text, which must outlive them.
 */
#include "engine/ui/markup.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/ui/text_layout.h"

namespace taviq::ui {
namespace {

// Lighter than the pure colours, so that they can be read on a dark panel.
constexpr std::pair<std::string_view, int> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff5a64},    {"green", 0x45dd80}, {"lime", 0x8df04a},
    {"blue", 0x6aa5ff},  {"yellow", 0xffd83d}, {"orange", 0xffa030}, {"cyan", 0x55e0f0},  {"grey", 0xa0a8b8},
};

std::optional<Color> ParseColor(std::string_view written) {
  const std::string value = ToLower(Replace(written, "\"", ""));
  for (const auto& [name, rgb] : kNamedColors)
    if (value == name) return Color::Hex(rgb);
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // The digits must be hexadecimal to the very end, so "#12g456" is refused.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // With nine characters the last two are alpha: "#ff000080" gives the colour 0xff0000 and alpha
  // 128 / 255.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xff) / 255.f);
}

struct Style {
  /// False for a tag that it does not know.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColorTag = "color=";
    if (tag.starts_with(kColorTag)) {
      // An unreadable colour is pushed as empty, so that its closing tag still has an entry of its
      // own to remove.
      colors.push_back(ParseColor(tag.substr(kColorTag.size())));
    } else if (tag == "/color") {
      // The last entry is never removed, which keeps `back` valid after a stray closing tag.
      if (colors.size() > 1) colors.pop_back();
    } else if (tag == "b" || tag == "/b") {
      bold = tag == "b";
    } else {
      // These are recognised, and so vanish from the text, but change nothing.
      return tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size";
    }
    return true;
  }

  std::vector<std::optional<Color>> colors{1};
  bool bold = false;
};

}  // namespace

std::vector<Span> ParseMarkup(std::string_view text) {
  std::vector<Span> spans;
  Style style;
  size_t start = 0;
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const size_t close = text.find_first_of("<>", open + 1);
    if (close == text.npos || text[close] == '<') continue;
    const Span before{text.substr(start, open - start), style.colors.back(), style.bold};
    if (!style.Apply(text.substr(open + 1, close - open - 1))) continue;
    spans.push_back(before);
    start = close + 1;
  }
  // The tail is added even when empty, so there is always at least one span: "<b>x</b>" gives "",
  // "x" and "".
  spans.push_back({text.substr(start), style.colors.back(), style.bold});
  return spans;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const Span& span : ParseMarkup(text)) plain += span.text;
  return plain;
}

}  // namespace taviq::ui
