/*
 * Counts each line by level, then passes it to one spdlog logger for standard error, built on
 * first use. That logger prints warnings and errors until `SetLevel` moves the threshold.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>

namespace taviq::log {
namespace {

// Indexed by `Level`, so the order here must match that enum's.
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::array<std::atomic<int>, kLevels.size()> counts;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("taviq", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%l: %v");
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
  ++counts[static_cast<size_t>(level)];
  Logger().log(kLevels[static_cast<size_t>(level)], text);
}

void SetLevel(Level level) { Logger().set_level(kLevels[static_cast<size_t>(level)]); }

int Count(Level level) { return counts[static_cast<size_t>(level)]; }

}  // namespace taviq::log
