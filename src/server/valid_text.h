#pragma once

#include <string>
#include <string_view>

namespace taviq::server {

/// `text` as valid UTF-8: each byte that does not belong to a well-formed character (a stray continuation, a cut or
/// overlong sequence, a surrogate, past U+10FFFF) becomes U+FFFD. Valid text comes back as it was.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// `text` as another player may be shown it: valid UTF-8 (as `ValidUtf8` mends it), with the control characters
/// dropped, those of C0 and C1 and DEL (U+0000-U+001F, U+007F-U+009F). Nothing else changes, so a text without them
/// comes back as it was, and what it holds of printable ASCII keeps its place.
std::string ShowableText(std::string_view text);
bool IsShowableText(std::string_view text);

/// A name as the services keep it: `ShowableText`, blanks trimmed from both ends, and cut at a character's end to at
/// most `mostBytes`. Empty when nothing is left.
std::string TidyText(std::string_view text, size_t mostBytes);

}  // namespace taviq::server
