#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/zone.h"

namespace taviq::server {
class Presence;
class Relay;
}  // namespace taviq::server

namespace taviq::server::game {

/// The match zone: a login is a user id that the match-making service issued to the connection's address; one room,
/// "Game", tells its users who enters and leaves; private messages between its users are relayed as they are, with
/// the sender set by the server; "CM_PING" is answered. A user's last connection going frees its pairing.
class CricketZone : public Zone {
 public:
  static constexpr const char* kName = "CricketZone";
  static constexpr const char* kRoom = "Game";
  static constexpr const char* kPing = "CM_PING";

  CricketZone(Presence& presence, Relay& relay);

  const std::string& Name() const override { return name; }
  void Login(Connection& connection, const std::string& userName, const std::string& password,
             const net::Object& params) override;
  void Request(Connection& connection, net::Message message, const net::Object& body) override;
  void Left(Connection& connection) override;

 private:
  void JoinRoom(Connection& connection, const std::string& room);
  void LeaveRoom(Connection& connection);

  const std::string name = kName;
  Presence& presence;
  Relay& relay;
  std::map<int32_t, Connection*> users;  ///< Logged in, by id.
  std::vector<Connection*> inRoom;       ///< In the order they joined.
};

}  // namespace taviq::server::game
