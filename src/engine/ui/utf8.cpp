/*
 * Decodes UTF-8 one character at a time, shortening the caller's view as it goes.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace taviq::ui {

Character TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t ones = std::countl_one(lead);
  const size_t length = std::max<size_t>(ones, 1);
  char32_t code = lead & (0x7f >> ones);
  // A stray continuation byte has one leading 1 bit; it, a zero byte and a cut-off sequence are
  // malformed, and cost one byte each.
  bool sound = ones != 1 && ones <= 4 && length <= text.size() && lead != 0;
  for (size_t i = 1; sound && i < length; ++i) {
    sound = (text[i] & 0xc0) == 0x80;
    code = code << 6 | (text[i] & 0x3f);
  }
  const Character character = sound ? Character{code, text.substr(0, length)} : Character{'?', "?"};
  text.remove_prefix(character.bytes.size());
  return character;
}

}  // namespace taviq::ui
