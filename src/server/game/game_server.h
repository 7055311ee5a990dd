#pragma once

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/game/connection.h"
#include "server/game/zone.h"

namespace taviq::server::game {

/// The game server's requests: accepts connections, answers logins and logouts, and hands every other request of a
/// logged-in connection to its zone. Several threads share the connections, each of which keeps to a strand of its
/// own, so that a busy or slow connection holds up no other. A quiet connection that is logged in is never dropped;
/// one that does not log in within its limit is.
///
/// It holds at most so many connections. A new one past that takes the place of one held by the address that holds the
/// most, when that is more than the newcomer's own would hold with it: of those, one that has not logged in, else a
/// guest's, else a player's, the oldest first. So no one address, however many connections it opens, keeps a player
/// of another out, while an address that many players share (a carrier's) takes what room there is. A newcomer of the
/// address that holds the most may take the place of its own that has not logged in for a while, or a guest's; when
/// there is none, it is closed at once.
class GameServer {
 public:
  /// The connections that it may hold as things stand, while it holds `open`; called as each comes.
  using Cap = std::function<size_t(size_t open)>;

  /// Threads that serve the connections; 0 takes a share of the machine's cores. Without a cap it takes every
  /// connection.
  explicit GameServer(std::vector<std::unique_ptr<Zone>> zones, ConnectionLimits limits = {}, int threads = 0,
                      Cap mostConnections = {});
  ~GameServer();

  /// Port 0 takes any free one. False when the address cannot be bound.
  bool Start(const std::string& host, int port);
  int Port() const { return boundPort; }
  /// Connections open now.
  size_t Connections() const;
  /// Bytes waiting to go out to all of them.
  size_t QueuedBytes() const { return queuedInAll; }

 private:
  void Accept();
  void OnRequest(Connection& connection, net::Message message, const net::Object& body);
  void OnClosed(Connection& connection);
  Zone* ZoneOf(const Connection& connection) const;
  /// Under `mutex`, at the cap: closes a connection to make room for a newcomer from `address`, as above; false when
  /// none gives way.
  bool MakeRoom(const std::string& address);
  /// Under `mutex`: the connection counts no more, once.
  void Forget(const Connection& connection);

  asio::io_context io;
  asio::ip::tcp::acceptor acceptor;
  asio::steady_timer acceptPause;
  asio::strand<asio::io_context::executor_type> leaving;  ///< Where ended connections leave their zones.
  std::vector<std::unique_ptr<Zone>> zones;
  const ConnectionLimits limits;
  const int threadCount;
  const Cap mostConnections;
  mutable std::mutex mutex;
  std::unordered_map<uint64_t, std::shared_ptr<Connection>> connections;  ///< Under `mutex`.
  /// What one address holds: how many connections, and their numbers in the order they came, among them some that
  /// have gone since, which are passed over and dropped as they are come upon.
  struct Holding {
    size_t count = 0;
    std::shared_ptr<AddressShare> share;
    std::deque<std::pair<uint64_t, std::chrono::steady_clock::time_point>> order;
  };
  std::unordered_map<std::string, Holding> held;  ///< By address; under `mutex`.
  uint64_t connectionsMade = 0;                   ///< By the accepting handler only.
  std::atomic<size_t> queuedInAll = 0;
  std::vector<std::thread> threads;
  int boundPort = 0;
};

}  // namespace taviq::server::game
