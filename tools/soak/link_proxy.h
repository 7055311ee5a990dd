#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace taviq {

/// A relay on loopback between clients and a server, whose link can be made bad: held (nothing goes either way until
/// it is let go, and then all of it does) or slow (a few bytes at a time, with pauses). Each connection to it gets one
/// of its own to the server.
class LinkProxy {
 public:
  /// Listens on a free port of loopback for connections that it relays to `serverPort`, which may be told later, before
  /// the first connection.
  explicit LinkProxy(int serverPort = 0);
  LinkProxy(const LinkProxy&) = delete;
  ~LinkProxy();

  int Port() const { return port; }
  void RelayTo(int port) { serverPort = port; }
  void Hold(bool held) { isHeld = held; }
  void Slow(bool slow) { isSlow = slow; }
  /// Bytes relayed so far, both ways.
  uint64_t Relayed() const { return relayed; }

 private:
  void Accept();
  /// Copies one direction until either end closes or the proxy goes.
  void Pump(int from, int to);

  std::atomic<int> serverPort;
  int listener = -1, port = 0;
  std::atomic<bool> isHeld = false, isSlow = false, isClosing = false;
  std::atomic<uint64_t> relayed = 0;
  std::mutex mutex;
  std::vector<int> sockets;
  std::vector<std::thread> pumps;
  std::thread accepting;
};

}  // namespace taviq
