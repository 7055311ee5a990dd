#pragma once

#include <string>

#include "engine/net/wire.h"

namespace taviq::server::game {

class Connection;

/// The rules of one zone of the game server. Every call comes on the game server's thread.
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
};

}  // namespace taviq::server::game
