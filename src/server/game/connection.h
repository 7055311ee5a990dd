#pragma once

#include <array>
#include <asio.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/wire.h"

namespace taviq::server::game {

/// What one connection may send: generous beside a match, which sends about 13 frames a second each way plus chat.
struct ConnectionLimits {
  uint32_t mostFrameBytes = 64 * 1024;
  double framesPerSecond = 100;
  double frameBurst = 400;
  double bytesPerSecond = 512 * 1024;
  double byteBurst = 2 * 1024 * 1024;
  /// Frames waiting to go out to a client that does not read them; past this it is dropped.
  size_t mostQueuedBytes = 8 * 1024 * 1024;
};

/// One client's socket on the game server's thread: reads frames, enforces the limits, writes with one write in
/// flight. It knows nothing of zones; the server gives each request to `onRequest` and learns of the end by `onClosed`.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using OnRequest = std::function<void(Connection&, net::Message, const net::Object&)>;
  using OnClosed = std::function<void(Connection&)>;

  Connection(asio::ip::tcp::socket socket, uint64_t number, const ConnectionLimits& limits);

  void Start(OnRequest onRequest, OnClosed onClosed);
  void Send(net::Message message, const net::Object& body);
  /// Ends the connection once what is queued has gone out; `onClosed` follows.
  void Close(const std::string& reason);

  uint64_t Number() const { return number; }
  /// The peer's address as text, an IPv4 one in dotted form even over IPv6.
  const std::string& Address() const { return address; }
  /// Where the connection's work runs: what another thread does to it goes through here.
  asio::any_io_executor Executor() { return socket.get_executor(); }

  // What the zone knows of its user; -1 before a login.
  int32_t userId = -1;
  std::string userName;
  std::string zone;
  std::string room;

 private:
  void ReadHeader();
  bool Allow(size_t bytes);
  void WriteNext();
  void End(const std::string& reason);

  asio::ip::tcp::socket socket;
  const uint64_t number;
  const ConnectionLimits limits;
  std::string address;
  OnRequest onRequest;
  OnClosed onClosed;

  std::array<char, net::kHeaderBytes> header{};
  std::string payload;
  double frameTokens;
  double byteTokens;
  std::chrono::steady_clock::time_point refilledAt;

  std::deque<std::string> writes;  ///< The front one is in flight while `writing`.
  size_t queuedBytes = 0;
  bool writing = false;
  bool closing = false;
  bool ended = false;
};

}  // namespace taviq::server::game
