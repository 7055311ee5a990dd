#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace taviq::ui {

/// A stretch of text in one style.
struct Span {
  std::string_view text;
  std::optional<Color> color;
  bool bold = false;
};

/// Whatever is not a known tag stays as text.
std::vector<Span> ParseMarkup(std::string_view text);

}  // namespace taviq::ui
