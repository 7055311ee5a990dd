#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace taviq::server {

/// Replaces each `{{now FORMAT}}` in `text` by the time `now`, in UTC, written with that strftime format.
/// `{{now+3 FORMAT}}` and `{{now-1 FORMAT}}` move the time by whole days. Other text, braces included, is left alone.
std::string FillTemplate(std::string_view text, std::time_t now);

}  // namespace taviq::server
