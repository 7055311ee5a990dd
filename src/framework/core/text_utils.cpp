#include "framework/core/text_utils.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"

namespace taviq {

std::string TextUtils::Fill(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  // One pass, so that braces inside a value, such as a name the player typed, are left alone.
  while (!text.empty()) {
    const size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
    const int index = close == std::string_view::npos ? -1 : ParseInt(text.substr(1, close - 1)).value_or(-1);
    if (HasIndex(values, index)) {
      filled += values[index];
      text.remove_prefix(close + 1);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

void TextUtils::Write(ui::Text* label, std::string_view text) { ui::SetText(label, text); }

}  // namespace taviq
