#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace taviq {

namespace ui {
class Text;
}

/// The one way by which texts reach the interface.
struct TextUtils {
  /// `text` with {0}, {1}... filled from the arguments. A placeholder without an argument stays as it is.
  template <class... Args>
  static std::string Get(std::string_view text, const Args&... args) {
    return Fill(text, {fmt::format("{}", args)...});
  }
  /// A missing label is skipped.
  template <class... Args>
  static void Set(ui::Text* label, std::string_view text, const Args&... args) {
    Write(label, Get(text, args...));
  }

 private:
  static std::string Fill(std::string_view text, const std::vector<std::string>& values);
  static void Write(ui::Text* label, std::string_view text);
};

}  // namespace taviq
