#pragma once

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace taviq::server {

/// Keeps a flood of one kind of fault from filling the log: the first line of a kind is written at once, then at
/// most one every `kLogSeconds`, which tells how many like it were left out meanwhile. Safe on any thread.
class LogLimit {
 public:
  static constexpr double kLogSeconds = 10;

  /// Whether a line of this kind is due now, with the lines of the kind left out since the last one written; nothing
  /// when this one is left out too. Kinds are a few fixed texts, such as the start of the line's wording.
  static std::optional<uint64_t> Due(std::string_view kind);
  /// The same at a given moment.
  static std::optional<uint64_t> Due(std::string_view kind, std::chrono::steady_clock::time_point now);
  /// "" for none, else " (and N more like it since the last)".
  static std::string Meanwhile(uint64_t leftOut);
};

/// Writes the line when its kind is due, with the count of those like it that were left out.
template <class... Args>
void LogLimitedAs(spdlog::level::level_enum level, std::string_view kind, fmt::format_string<Args...> format,
                  Args&&... args) {
  if (const std::optional<uint64_t> leftOut = LogLimit::Due(kind))
    spdlog::log(level, "{}{}", fmt::format(format, std::forward<Args>(args)...), LogLimit::Meanwhile(*leftOut));
}
/// Of one kind: lines that differ only in the values they name.
template <class... Args>
void LogLimited(spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) {
  const fmt::string_view wording = format;
  LogLimitedAs(level, std::string_view(wording.data(), wording.size()), format, std::forward<Args>(args)...);
}

}  // namespace taviq::server
