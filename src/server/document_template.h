#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace taviq::server {

/// Replaces each `{{now FORMAT}}` in `text` by the time `now`, in UTC, written with that strftime format.
/// `{{now+3 FORMAT}}` and `{{now-1 FORMAT}}` move the time by whole days. `{{league FORMAT}}` is the start of the
/// 48-hour league window that holds `now`, on the league's clock (UTC + 10:30), whose windows begin at whole multiples
/// of 48 hours; `{{league-1 FORMAT}}` and `{{league+2 FORMAT}}` are windows before and after it. Other text, braces
/// included, is left alone.
std::string FillTemplate(std::string_view text, std::time_t now);

}  // namespace taviq::server
