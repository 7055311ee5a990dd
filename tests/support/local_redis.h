#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "soak/redis_process.h"

namespace taviq {

/// A redis-server of the test's own on loopback, at a free port, with its append-only file in a folder of its own that
/// is synced at every write. Ends with the object, folder and all.
class LocalRedis {
 public:
  /// Fails the test (and leaves Port() 0) when the server does not come up.
  LocalRedis();
  ~LocalRedis();
  LocalRedis(const LocalRedis&) = delete;
  LocalRedis& operator=(const LocalRedis&) = delete;

  int Port() const { return redis ? redis->Port() : 0; }
  /// "127.0.0.1:PORT".
  std::string Address() const { return redis ? redis->Address() : ""; }
  /// SIGKILL, as a crash would; the folder stays.
  void Kill();
  /// SIGSTOP and SIGCONT: while paused it keeps its connections and answers nothing.
  void Pause();
  void Resume();
  /// Starts it again on the same port and the same append-only file, after Kill. False when it did not come up.
  bool Restart();

 private:
  std::filesystem::path folder;
  std::optional<RedisProcess> redis;
};

}  // namespace taviq
