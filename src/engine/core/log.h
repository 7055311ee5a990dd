#pragma once

#include <fmt/core.h>

#include <string_view>

/// Lines for standard error. `Error` is for what never happens in sound play; expected trouble is a `Warn`.
namespace taviq::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view text);
/// The least level that is printed.
void SetLevel(Level level);
/// How many lines of exactly this level have been written, printed or not.
int Count(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace taviq::log
