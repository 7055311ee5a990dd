/*
 * Decides for each kind of log line whether it is due, from one process-wide table that holds,
 * behind a mutex, when each kind was last written and how many lines were dropped since.
 */
#include "server/log_limit.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <utility>

namespace taviq::server {
namespace {

struct Kind {
  std::chrono::steady_clock::time_point lastWritten;
  uint64_t leftOut = 0;
};

std::mutex mutex;
std::map<std::string, Kind, std::less<>> kinds;

}  // namespace

std::optional<uint64_t> LogLimit::Due(std::string_view kind) { return Due(kind, std::chrono::steady_clock::now()); }

std::optional<uint64_t> LogLimit::Due(std::string_view kind, std::chrono::steady_clock::time_point now) {
  const std::lock_guard lock(mutex);
  auto found = kinds.find(kind);
  if (found == kinds.end()) {
    kinds.emplace(std::string(kind), Kind{now, 0});
    return 0;
  }
  // Lines at 0, 3 and 10 seconds give 0, nothing and 1. A dropped line leaves lastWritten alone,
  // or a steady flood would silence its kind for good.
  if (now - found->second.lastWritten < std::chrono::duration<double>(kLogSeconds)) {
    ++found->second.leftOut;
    return std::nullopt;
  }
  found->second.lastWritten = now;
  return std::exchange(found->second.leftOut, 0);
}

std::string LogLimit::Meanwhile(uint64_t leftOut) {
  if (leftOut == 0) return "";
  return fmt::format(" (and {} more like it since the last)", leftOut);
}

}  // namespace taviq::server
