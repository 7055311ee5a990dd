#pragma once

#include <string>
#include <string_view>

namespace taviq::server {

/// `text` as valid UTF-8: each byte that does not belong to a well-formed character (a stray continuation, a cut or
/// overlong sequence, a surrogate, past U+10FFFF) becomes U+FFFD. Valid text comes back as it was.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// A name as the services keep it: valid UTF-8, blanks trimmed from both ends, control characters dropped, and cut at
/// a character's end to at most `mostBytes`. Empty when nothing is left.
std::string TidyText(std::string_view text, size_t mostBytes);

}  // namespace taviq::server
