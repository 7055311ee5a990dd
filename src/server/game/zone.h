#pragma once

#include <asio/any_io_executor.hpp>
#include <string>

#include "engine/net/wire.h"

namespace taviq::server::game {

class Connection;

/// The rules of one zone of the game server. Calls come on any of the game server's threads, several at once, each on
/// the strand of the connection that it is about.
class Zone {
 public:
  virtual ~Zone() = default;

  virtual const std::string& Name() const = 0;
  /// Answers with LoginDone or LoginRefused; a login that is done sets the connection's user and zone.
  virtual void Login(Connection& connection, const std::string& userName, const std::string& password,
                     const net::Object& params) = 0;
  /// Any request but Login and Logout from a connection logged in to this zone.
  virtual void Request(Connection& connection, net::Message message, const net::Object& body) = 0;
  /// The connection logged out or closed: it is no longer in the zone.
  virtual void Left(Connection& connection) = 0;
  /// Before the first connection: the game server's threads, for work of the zone's own.
  virtual void Start(const asio::any_io_executor&) {}
  /// The game server's threads have stopped: work that the zone does elsewhere stops too.
  virtual void Stop() {}
};

}  // namespace taviq::server::game
