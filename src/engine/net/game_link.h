#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/wire.h"

/// A queuing client of the game server. The game never sees its sockets: network work happens on a thread of the
/// client's own, and what it learns waits in a queue until `TakeEvents` hands it out on the main thread.
///
///     client.Connect(host, port);
///     for (const net::Event& event : client.TakeEvents())
///       if (event.type == net::Event::Type::Connection && event.success) client.Login(id, "", "CricketZone");
namespace taviq::net {

struct User {
  int32_t id = -1;
  std::string name;
};

struct Event {
  enum class Type {
    Connection,
    ConnectionLost,
    Login,
    LoginError,
    Logout,
    UdpInit,
    RoomJoin,
    RoomJoinError,
    UserEnterRoom,
    UserExitRoom,
    PrivateMessage,
    ExtensionResponse,
    SocketError
  };
  Type type = Type::SocketError;
  bool success = false;  ///< Connection, UdpInit
  std::string reason;    ///< ConnectionLost ("manual" when the application disconnected), SocketError, LoginError
  int errorCode = 0;     ///< LoginError, RoomJoinError
  std::string zone;      ///< Login
  std::string room;      ///< RoomJoin, RoomJoinError, UserEnterRoom/Exit
  User user;             ///< Login (own user), UserEnterRoom/Exit, PrivateMessage (the sender, as the server saw it)
  std::string text;      ///< PrivateMessage
  std::string command;   ///< ExtensionResponse
  Object params;         ///< Login (data the server returned), ExtensionResponse
};

/// Launch settings (application::Option) that name the game server when the application knows it, as for its own
/// built-in server; empty otherwise, and then the companion server's "/gameserver.json" tells.
inline constexpr const char* kGameServerHostOption = "gameServerHost";
inline constexpr const char* kGameServerPortOption = "gameServerPort";

/// The reason of a ConnectionLost that the application asked for.
inline constexpr const char* kManualDisconnect = "manual";

/// One connection to a game server. Events wait in a queue until TakeEvents() hands them out, on the main thread, in
/// arrival order; what the client knows of itself and the room (Me, FindUser, IsConnected) changes only as they are
/// handed out. One write is in flight per socket; requests made before the connection is up go out once it is.
class GameClient {
 public:
  GameClient();
  ~GameClient();  ///< Disconnects.
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  /// Queues Connection{success}. A client that is connected or connecting disconnects first.
  void Connect(const std::string& host, int port);
  /// Queues ConnectionLost{"manual"} if it was connected or connecting; events of that connection not yet handed out
  /// are dropped.
  void Disconnect();
  bool IsConnected() const { return connected; }
  bool IsConnecting() const { return connecting; }

  void Login(const std::string& userName, const std::string& password, const std::string& zone,
             const Object& params = {});  ///< Queues Login or LoginError.
  void Logout();                          ///< Queues Logout.
  /// Queues UdpInit{success}: true when logged in. The server needs no datagrams.
  void InitUdp();
  /// Queues RoomJoin or RoomJoinError; after RoomJoin, a UserEnterRoom for each other user already in the room.
  void JoinRoom(const std::string& room);
  void SendPrivateMessage(int32_t userId, const std::string& text);
  void SendExtension(const std::string& command, const Object& params);  ///< To the zone; queues ExtensionResponse.

  std::optional<User> Me() const { return me; }
  /// Among the users known in the joined room, the player included.
  std::optional<User> FindUser(std::string_view name) const;
  std::vector<Event> TakeEvents();

  struct Link;

 private:
  void Send(Message message, const Object& body, bool expectsAnswer);
  void Apply(const Event& event);

  std::shared_ptr<Link> link;
  bool connected = false;
  bool connecting = false;
  std::optional<User> me;
  std::vector<User> roomUsers;
};

/// For the main loop, like http::Poll: on a simulated clock, waits (at most a few seconds of real time for each
/// request) until every request that expects an answer (connect, login, join, extension) has its answer queued, so
/// that a match against the in-process server is the same for the same seed. On a real clock it returns at once.
void Poll(bool simulatedClock);

}  // namespace taviq::net
