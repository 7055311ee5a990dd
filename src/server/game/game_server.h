#pragma once

#include <asio.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/game/connection.h"
#include "server/game/zone.h"

namespace taviq::server::game {

/// The game server's requests: accepts connections on a thread of its own, answers logins and logouts, and hands
/// every other request of a logged-in connection to its zone. A quiet connection is never dropped.
class GameServer {
 public:
  explicit GameServer(std::vector<std::unique_ptr<Zone>> zones, ConnectionLimits limits = {});
  ~GameServer();

  /// Port 0 takes any free one. False when the address cannot be bound.
  bool Start(const std::string& host, int port);
  int Port() const { return boundPort; }

 private:
  void Accept();
  void OnRequest(Connection& connection, net::Message message, const net::Object& body);
  void OnClosed(Connection& connection);
  Zone* ZoneOf(const Connection& connection) const;

  asio::io_context io;
  asio::ip::tcp::acceptor acceptor;
  asio::steady_timer acceptPause;
  std::vector<std::unique_ptr<Zone>> zones;
  const ConnectionLimits limits;
  std::map<uint64_t, std::shared_ptr<Connection>> connections;  ///< On the server's thread only.
  uint64_t connectionsMade = 0;
  std::thread thread;
  int boundPort = 0;
};

}  // namespace taviq::server::game
