#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/enums.h"
#include "multiplayer/i_client.h"

namespace taviq {

namespace net {
class GameClient;
struct Event;
}  // namespace net

/// The transport over the game server: it connects, logs in under the player's user id, joins the room that every
/// player joins, and then sends the protocol's frames as private messages to the opponent's user id. Only the
/// opponent's messages reach the match. It keeps the connection alive with "CM_PING" every 20 s of game time.
class RoomServerClient : public IClient {
 public:
  TAVIQ_MEMBER_ENUM(roomstate, NONE, CONNECT, LOGIN, UDP, ROOMJOIN, ROOMJOINED);

  struct ConnectionSettings {
    std::string host;  ///< Empty until known: the launch settings, else the companion server's "/gameserver.json".
    int port = 9933;
    std::string udpHost;
    int udpPort = 9933;
    std::string zone = "CricketZone";
  };

  static constexpr const char* zoneName = "CricketZone";
  static constexpr const char* lobbyName = "Game";
  static constexpr float pingDuration = 20;  ///< Seconds of scaled time.

  RoomServerClient();
  ~RoomServerClient() override;
  RoomServerClient(const RoomServerClient&) = delete;

  bool IsRoomSucces() const override { return currentState == roomstate::ROOMJOINED; }
  void CreateClient(const std::string& userId) override;
  bool StartClient(const std::string& remoteId) override;
  void StopClient() override;
  void Send(const std::string& frame) override;
  /// Closes any earlier connection first. `onDone` hears false once for any failure of the chain, true once in the
  /// room.
  void Initialize(std::function<void(bool)> onDone) override;
  void Close() override;
  bool IsConnecting() const override { return currentState != roomstate::NONE; }
  bool IsConnected() const override;

  ConnectionSettings cfg;
  roomstate currentState = roomstate::NONE;
  bool isRoomJoined = false;
  bool isConnectionAlive = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { Close(); }

  Routine FindServerAndConnect();
  void Connect();
  void Handle(const net::Event& event);
  void Report(bool success);
  /// Ends the chain with false, back at NONE.
  void Fail(std::string_view why);

  std::unique_ptr<net::GameClient> roomServer;
  std::function<void(bool)> _success;
  float pingtimer = 0;
};

}  // namespace taviq
