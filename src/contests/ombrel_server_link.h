#pragma once

#include <memory>
#include <string>

#include "contests/network_layer.h"
#include "framework/core/singleton.h"

namespace taviq {

namespace net {
class GameClient;
class Object;
struct Event;
}  // namespace net

/// The contest server's transport over the game-server client: connects to the contest zone, logs in, sends each
/// message as an extension request named after it, turns what comes back into messages for `NetworkManager`, and
/// keeps the connection alive with "PING" while logged in.
///
/// The client's events are handed out once a frame. They are heard once per client however often it connects, from
/// the first attempt until the connection is lost. A connection that is lost without the game asking for it is tried
/// again by itself, after a wait that doubles with each failed attempt.
class OmbrelServerLink : public SingleTon<OmbrelServerLink>, public INetworkLayer {
 public:
  static constexpr const char* kPing = "PING";
  static constexpr float kLoggedInPingSeconds = 60;
  static constexpr float kLoggedOutPingSeconds = 5;
  static constexpr float kFirstRetrySeconds = 1;     ///< Of real time, after a lost connection.
  static constexpr float kLongestRetrySeconds = 32;  ///< Of real time, between two failed attempts.

  OmbrelServerLink();
  ~OmbrelServerLink() override;
  OmbrelServerLink(const OmbrelServerLink&) = delete;

  bool IsConnected() const override;
  bool IsLoggedIn() const override { return _isLoggedIn; }
  void ConnectServer() override;
  void Login(MessageSyntax message) override;
  void Logout() override;
  void DisconnectServer() override;
  void Request(const MessageSyntax& message) override;

  void InitServer();
  void ResetServer();
  void RegisterEvents();
  void UnregisterEvents();
  /// The keep-alive: waits a minute while logged in and five seconds otherwise, and pings after each wait that ends
  /// logged in.
  Routine CheckConnection();

  /// Every kind that a message holds; each array is one of objects.
  static net::Object ConvertMessageSyntaxTo_RoomServerObject(const MessageSyntax& message);
  /// The kinds that a message holds; any other kind is dropped, as is a key whose value does not convert.
  static MessageSyntax ConvertRoomServerObjectTo_MessageSyntax(const std::string& name, const net::Object& object);
  /// The paths of every key of an object and of what it nests, for the log.
  static std::string CheckRoomServerObject(const net::Object& object, const std::string& path = {});

  /// The client, while there is one.
  const net::GameClient* RoomServer() const { return roomServer.get(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Handle(const net::Event& event);
  void OnConnection(bool success);
  void OnConnectionLost(const std::string& reason);
  void OnLogin(const net::Object& data);
  void OnLoginError(int code);
  void OnLogout();
  void OnExtensionResponse(const std::string& command, const net::Object& params);
  /// Changes nothing: a connection that a socket error ends is reported as lost.
  void OnSocketError(const std::string& /*message*/) {}
  void TakeEvents();
  /// The next attempt after a lost connection, once its wait is over.
  Routine Reconnect();

  std::unique_ptr<net::GameClient> roomServer;
  bool _isLoggedIn = false;
  bool listening = false;  ///< Its events are heard; once per client.
  std::string zone;        ///< Of the connection under way.
  RoutineId keepAlive = {};
  bool keepingAlive = false;
  float retrySeconds = kFirstRetrySeconds;  ///< The wait before the next attempt
  bool isReconnecting = false;              ///< An attempt after a lost connection is due or under way.
};

}  // namespace taviq
