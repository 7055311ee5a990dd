#pragma once

#include <string_view>

namespace taviq::ui {

struct Character {
  char32_t code;
  std::string_view bytes;
};

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as a question mark.
Character TakeCharacter(std::string_view& text);

}  // namespace taviq::ui
