#include "server/open_files.h"

#include <sys/resource.h>

#include <algorithm>

namespace taviq::server {
namespace {

/// Kept for the process's own files, whatever the connections: a small share of a large limit, and never less than
/// its threads and stores take with room to spare.
constexpr size_t kLeastKept = 64, kMostKept = 2048, kKeptShare = 40;
/// Kept for each port: the web side's connections are short, or kept only while they are used, so it needs few; the
/// game port's players keep theirs for as long as they play.
constexpr size_t kWebShare = 40, kGameShare = 4;

}  // namespace

FileShares ShareOpenFiles(size_t limit) {
  const size_t kept = std::clamp(limit / kKeptShare, kLeastKept, kMostKept);
  const size_t connections = limit > kept * 2 ? limit - kept : limit / 2;
  return {.limit = limit,
          .connections = connections,
          .webFloor = std::max<size_t>(connections / kWebShare, 8),
          .gameFloor = std::max<size_t>(connections / kGameShare, 8)};
}

FileShares RaiseOpenFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return ShareOpenFiles(1024);
  if (files.rlim_cur < files.rlim_max) {
    // An unlimited hard limit is still bound by the system's most for one process.
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? rlim_t{1} << 20 : files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  }
  const size_t limit = static_cast<size_t>(std::min<rlim_t>(files.rlim_cur, rlim_t{1} << 20));
  return ShareOpenFiles(limit);
}

}  // namespace taviq::server
