/*
 * Runs the connection to the game server as a chain of events. Initialize opens a client, and each
 * success that Handle receives starts the next step: connect, log in, set up UDP, join the room;
 * currentState names the step being waited for. The outcome reaches the caller through _success,
 * which is emptied when it is used. Events are taken in OnFrame, so the chain advances only while
 * frames run. StartClient then picks the opponent, and opponetId decides where Send delivers and
 * whose messages are let in.
 */
#include "multiplayer/room_server_client.h"

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "framework/downloads/content_links.h"
#include "multiplayer/bot_client.h"

namespace taviq {
namespace {

using Type = net::Event::Type;

constexpr float kServerInfoSeconds = 5;

}  // namespace

RoomServerClient::RoomServerClient() = default;
RoomServerClient::~RoomServerClient() = default;

void RoomServerClient::OnCreate() {
  cfg.host = application::Option(net::kGameServerHostOption);
  // A port option that does not parse keeps the default 9933.
  cfg.port = ParseInt(application::Option(net::kGameServerPortOption)).value_or(cfg.port);
  cfg.udpHost = cfg.host;
  cfg.udpPort = cfg.port;
}

bool RoomServerClient::IsConnected() const { return roomServer && roomServer->IsConnected(); }

// Only stores the id; it reaches the server with the Login call in Handle, so it must be set
// before the connection is up.
void RoomServerClient::CreateClient(const std::string& userId) {
  uniqueId = userId;
  isRoomJoined = false;
}

void RoomServerClient::Initialize(std::function<void(bool)> onDone) {
  // Whatever an earlier call left must neither stay logged in nor answer for this one.
  _success = nullptr;
  // Close does not touch _success, which is why the old callback is dropped separately above and
  // the new one stored only afterwards.
  Close();
  _success = std::move(onDone);
  roomServer = std::make_unique<net::GameClient>();
  currentState = roomstate::CONNECT;
  if (cfg.host.empty()) {
    StartRoutine(FindServerAndConnect());
  } else {
    Connect();
  }
}

// Looks the address up on the content server, waiting at most kServerInfoSeconds, and then joins
// the normal path at Connect. It runs across frames, so the client that Initialize made may be
// gone by the time it resumes.
Routine RoomServerClient::FindServerAndConnect() {
  const http::Request request = http::Get(ContentLink("gameserver.json"), {.timeoutSeconds = kServerInfoSeconds});
  co_await request.Finished();
  const Json info = request.Ok() ? Json::Parse(request.Body()) : Json();
  if (info.Has("host") && info["port"].Int() > 0) {
    // The address stays in cfg, so a later Initialize finds a host and connects without fetching
    // again.
    cfg.host = cfg.udpHost = info["host"].String();
    cfg.port = cfg.udpPort = info["port"].Int();
  }
  if (cfg.host.empty()) co_return Fail("the game server's address is not known");
  if (roomServer) Connect();
}

void RoomServerClient::Connect() {
  log::Info("[RoomServer] Connecting to {}:{} as {}", cfg.host, cfg.port, uniqueId);
  roomServer->Connect(cfg.host, cfg.port);
}

// Prepares a match against remoteId. It needs a logged-in client even when the opponent is the
// bot, since Me supplies this player's id. On each false return opponetId is kNoOpponent, so Send
// passes nothing to the server.
bool RoomServerClient::StartClient(const std::string& remoteId) {
  opponetId = kNoOpponent;
  if (!roomServer) return false;
  const std::optional<net::User> me = roomServer->Me();
  if (!me) return false;
  roomServerId = me->id;
  // The counters and the inbox start afresh here, so frames queued during an earlier match are not
  // read in this one.
  messageSentCount = messageReceivedCount = 0;
  ClearInbox();
  if (remoteId == BotClient::BOT_USER) {
    opponetId = BotClient::BOT_ID;
    return true;
  }
  const std::optional<net::User> opponent = roomServer->FindUser(remoteId);
  if (!opponent) return false;
  opponetId = opponent->id;
  return true;
}

void RoomServerClient::StopClient() {
  opponetId = kNoOpponent;
  remoteUniqueId.clear();
}

void RoomServerClient::Send(const std::string& frame) {
  // SendToBot gets the first chance at the frame; when it returns true, nothing goes to the server
  // and messageSentCount stays as it is.
  if (SendToBot(frame) || !roomServer || opponetId == kNoOpponent) return;
  roomServer->SendPrivateMessage(opponetId, frame);
  ++messageSentCount;
}

void RoomServerClient::Close() {
  if (roomServer) {
    roomServer->Disconnect();
    roomServer.reset();
  }
  // Ends an address lookup that is still running, which could otherwise call Connect on a client
  // made later. The callback in _success is not told about the close.
  StopAllRoutines();
  isRoomJoined = isConnectionAlive = false;
  currentState = roomstate::NONE;
}

void RoomServerClient::OnFrame() {
  if (!roomServer) return;
  IClient::OnFrame();
  pingtimer += time::Delta();
  // The timer restarts from zero after each ping and stands still while there is no client.
  if (pingtimer > pingDuration) {
    pingtimer = 0;
    roomServer->SendExtension("CM_PING", {});
  }
  for (const net::Event& event : roomServer->TakeEvents()) {
    Handle(event);
    if (!roomServer) return;  // a handler closed it
  }
}

void RoomServerClient::Report(bool success) {
  // The callback is moved out before it runs. A second report therefore does nothing, and a
  // callback that calls Initialize again keeps the new one it stores.
  if (std::function<void(bool)> done = std::exchange(_success, nullptr)) done(success);
}

void RoomServerClient::Fail(std::string_view why) {
  log::Info("[RoomServer] {}", why);
  if (roomServer) roomServer->Disconnect();
  roomServer.reset();
  isRoomJoined = isConnectionAlive = false;
  currentState = roomstate::NONE;
  // Reporting comes last because the callback may start a new connection at once; resetting the
  // client or the state after it would destroy that attempt.
  Report(false);
}

// Each case either asks the server for the next step or ends the chain. Fail and the callback
// behind Report can replace or remove roomServer, so code added after them must not assume that
// the client is still there.
void RoomServerClient::Handle(const net::Event& event) {
  switch (event.type) {
    case Type::Connection:
      if (!event.success) return Fail("Cannot reach the game server");
      isConnectionAlive = true;
      currentState = roomstate::LOGIN;
      return roomServer->Login(uniqueId, "", zoneName);
    case Type::Login:
      // The zone that the server names must match, since the room joined later is looked for by
      // name.
      if (event.zone != zoneName) return Fail("Logged in to the wrong zone " + event.zone);
      currentState = roomstate::UDP;
      return roomServer->InitUdp();
    case Type::LoginError:
      return Fail(fmt::format("The game server refused the login ({})", event.errorCode));
    case Type::UdpInit:
      if (!event.success) {
        // The lost connection that follows brings the state back to NONE.
        Report(false);
        return roomServer->Disconnect();
      }
      currentState = roomstate::ROOMJOIN;
      return roomServer->JoinRoom(lobbyName);
    case Type::RoomJoin:
      currentState = roomstate::ROOMJOINED;
      isRoomJoined = true;
      return Report(true);
    case Type::RoomJoinError:
      return Fail(fmt::format("Cannot join the room ({})", event.errorCode));
    case Type::ConnectionLost:
      log::Info("[RoomServer] Connection lost: {}", event.reason);
      isRoomJoined = isConnectionAlive = false;
      currentState = roomstate::NONE;
      // Once the room has been joined _success is already empty, so a loss during a match only
      // changes the flags and the state, which others have to watch.
      return Report(false);
    case Type::Logout:
      isRoomJoined = false;
      currentState = roomstate::NONE;
      return;
    case Type::PrivateMessage: {
      const std::optional<net::User> me = roomServer->Me();
      // A message that carries this player's own id is dropped quietly, before the opponent check
      // would log it.
      if (me && event.user.id == me->id) return;
      // Only the opponent speaks in this match, and never while the opponent is the computer.
      if (event.user.id != opponetId) return log::Debug("[RoomServer] Ignored a message from user {}", event.user.id);
      return addMessageToQueue(event.text);
    }
    case Type::SocketError:
      log::Info("[RoomServer] {}", event.reason);
      // While the chain is still running a socket error ends it. In the room it is only logged,
      // and the state stays ROOMJOINED until another event or a close changes it.
      if (currentState != roomstate::ROOMJOINED) Fail("The connection failed");
      return;
    default:
      return;
  }
}

}  // namespace taviq
