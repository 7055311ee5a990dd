#pragma once

#include <sys/types.h>

#include <string>

namespace taviq {

/// A redis-server on loopback that keeps its append-only file in `folder` and syncs it at every write, as the server's
/// records need, or once a second, as what lives only as long as a match may. It takes a free port at its first start
/// and the same one after.
class RedisProcess {
 public:
  explicit RedisProcess(std::string folder, bool syncsEveryWrite = true);
  ~RedisProcess();
  RedisProcess(const RedisProcess&) = delete;
  RedisProcess& operator=(const RedisProcess&) = delete;

  /// Starts it, on the file that it left, and waits until it answers; false when it does not come up.
  bool Start();
  /// SIGKILL, as a crash would, and waits for it to end; the folder stays.
  void Kill();
  /// SIGSTOP, as a machine that stalls: its connections stay open and nothing is answered until Resume (SIGCONT).
  void Pause();
  void Resume();
  bool IsRunning() const { return process > 0; }
  pid_t Pid() const { return process; }

  int Port() const { return port; }
  /// "127.0.0.1:PORT".
  std::string Address() const;

 private:
  bool Launch();

  std::string folder;
  bool syncsEveryWrite = true;
  int port = 0;
  pid_t process = -1;
};

}  // namespace taviq
