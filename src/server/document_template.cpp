/*
 * Fills the time fields of a text. FillTemplate walks from one field to the next, copies what lies
 * between, and has FormatField write the time. A field that does not read goes out as it stood.
 */
#include "server/document_template.h"

#include <array>
#include <charconv>
#include <optional>

namespace taviq::server {
namespace {

constexpr std::string_view kOpen = "{{now";
constexpr std::string_view kLeagueOpen = "{{league";
constexpr std::string_view kClose = "}}";
constexpr std::time_t kSecondsPerDay = 86'400;
constexpr std::time_t kLeagueWindowSeconds = 48 * 3'600;
constexpr std::time_t kLeagueClockAhead = 10 * 3'600 + 30 * 60;

// std::from_chars takes a minus but no plus, hence the strip: "+3" gives 3, "-1" gives -1.
// "{{nowhere x}}" leaves "here", which gives nothing.
std::optional<int> ParseDays(std::string_view text) {
  if (text.empty()) return 0;
  if (text.front() == '+') text.remove_prefix(1);
  int days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return days;
}

/// `field` is what stands between "{{now" (or "{{league") and "}}".
std::optional<std::string> FormatField(std::string_view field, std::time_t now, bool isLeague) {
  const size_t blank = field.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::optional<int> steps = ParseDays(field.substr(0, blank));
  if (!steps) return std::nullopt;

  std::time_t moment = now + *steps * kSecondsPerDay;
  if (isLeague) {
    const std::time_t leagueNow = now + kLeagueClockAhead;
    // Rounds down before 1970 too: 400000 gives window 2, and -1 gives window -1, not 0.
    const std::time_t window =
        leagueNow >= 0 ? leagueNow / kLeagueWindowSeconds : -((-leagueNow - 1) / kLeagueWindowSeconds) - 1;
    // Not moved back to UTC, so the league's own clock is printed.
    moment = (window + *steps) * kLeagueWindowSeconds;
  }
  std::tm parts{};
  if (!gmtime_r(&moment, &parts)) return std::nullopt;
  const std::string format(field.substr(blank + 1));
  std::array<char, 128> buffer{};
  // Output over 127 bytes makes strftime return 0, which gives an empty text.
  return std::string(buffer.data(), std::strftime(buffer.data(), buffer.size(), format.c_str(), &parts));
}

}  // namespace

std::string FillTemplate(std::string_view text, std::time_t now) {
  std::string filled;
  while (true) {
    const size_t nowOpen = text.find(kOpen);
    const size_t leagueOpen = text.find(kLeagueOpen);
    // npos is the largest size_t, so a marker that is not found loses.
    const bool isLeague = leagueOpen < nowOpen;
    const size_t open = isLeague ? leagueOpen : nowOpen;
    const size_t close = text.find(kClose, open);
    if (open == std::string_view::npos || close == std::string_view::npos) return filled.append(text);

    const size_t field = open + (isLeague ? kLeagueOpen : kOpen).size();
    const size_t end = close + kClose.size();
    filled += text.substr(0, open);
    filled += FormatField(text.substr(field, close - field), now, isLeague)
                  .value_or(std::string(text.substr(open, end - open)));
    text.remove_prefix(end);
  }
}

}  // namespace taviq::server
