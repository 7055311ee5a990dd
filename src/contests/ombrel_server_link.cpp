/*
 * Carries contest messages over a game-server client and feeds the client's queued events back as
 * signals and replies. `ConnectServer` creates the client on demand and turns listening on;
 * `OnFrame` then drains the queue through `TakeEvents` into `Handle`, which calls one handler per
 * event type. Those handlers keep the login flag, the keep-alive routine and the retry state in
 * step before they tell the game. Replies skip the signals and go straight to
 * `NetworkManager::OnMessageRecived`. The two conversion functions translate between messages and
 * the client's objects, nested ones included.
 */
#include "contests/ombrel_server_link.h"

#include <algorithm>

#include "contests/message_syntax.h"
#include "contests/network_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/game_link.h"

namespace taviq {
namespace {

using Type = net::Event::Type;

}  // namespace

OmbrelServerLink::OmbrelServerLink() = default;
OmbrelServerLink::~OmbrelServerLink() = default;

void OmbrelServerLink::OnCreate() { SetDoNotDestroyOnLoad(true); }

void OmbrelServerLink::OnDestroy() {
  if (roomServer) roomServer->Disconnect();
}

bool OmbrelServerLink::IsConnected() const { return roomServer && roomServer->IsConnected(); }

void OmbrelServerLink::InitServer() {
  if (!roomServer) roomServer = std::make_unique<net::GameClient>();
}

void OmbrelServerLink::ResetServer() {
  roomServer.reset();
  listening = false;
  // The new client must exist before `ConnectServer` runs: that method calls back here when there
  // is none, and the two would otherwise call each other without end.
  InitServer();
  ConnectServer();
}

void OmbrelServerLink::RegisterEvents() {
  if (roomServer) listening = true;
}

void OmbrelServerLink::UnregisterEvents() {
  if (roomServer) listening = false;
}

void OmbrelServerLink::ConnectServer() {
  if (!roomServer) {
    if (NetworkManager::IsNetAvailable()) ResetServer();
    return;
  }
  // An attempt under way or a live connection is left alone, so a call from the game and one from
  // `Reconnect` cannot start two attempts on one client.
  if (roomServer->IsConnecting() || roomServer->IsConnected()) return;
  const NetworkManager::ServerInfo& details = NetworkManager::Instance()->serverDetails;
  const std::optional<int> port = ParseInt(details.Tcp_Port);
  if (details.IpAddress.empty() || !port) return;  // no server in this edition
  // Listening has to be on before the attempt, or `TakeEvents` would discard its result. A lost
  // connection turns it off, so each attempt turns it on again.
  RegisterEvents();
  // Kept for `Login`, which runs later and must name the same zone even if `serverDetails` has
  // changed since.
  zone = details.ZoneName;
  log::Info("[OmbrelServerLink] Connecting to {}:{}, zone {}", details.IpAddress, *port, zone);
  roomServer->Connect(details.IpAddress, *port);
}

void OmbrelServerLink::Login(MessageSyntax message) {
  const std::optional<std::string> userName = message.GetString("username");
  if (!userName) {
    log::Warn("[OmbrelServerLink] A login without \"username\" cannot be sent");
    return;
  }
  if (!roomServer) return;
  // The user name travels as an argument of its own, so it is taken out of the parameters.
  // `message` was passed by value, so the caller's message keeps it.
  message.RemoveElement("username");
  roomServer->Login(*userName, "", zone, ConvertMessageSyntaxTo_RoomServerObject(message));
}

void OmbrelServerLink::Logout() {
  if (roomServer) roomServer->Logout();
}

void OmbrelServerLink::DisconnectServer() {
  // Cleared first, so that a `Reconnect` still in its wait ends without connecting.
  isReconnecting = false;
  if (roomServer && roomServer->IsConnected()) {
    roomServer->Disconnect();
    // This has to come before the client is released and listening ends: `OnConnectionLost` clears
    // the login flag and stops the keep-alive, and it would not run for an event that went away
    // with the client.
    TakeEvents();  // the loss that the disconnect queued
  }
  roomServer.reset();
  listening = false;
}

void OmbrelServerLink::Request(const MessageSyntax& message) {
  if (roomServer) roomServer->SendExtension(message.MessageName, ConvertMessageSyntaxTo_RoomServerObject(message));
}

void OmbrelServerLink::OnFrame() { TakeEvents(); }

void OmbrelServerLink::TakeEvents() {
  if (!roomServer) return;
  for (const net::Event& event : roomServer->TakeEvents()) {
    // Events leave the queue even when nobody listens. After a loss has turned listening off, the
    // rest of the same batch is skipped.
    if (listening) Handle(event);
    if (!roomServer) return;  // a handler disconnected
  }
}

void OmbrelServerLink::Handle(const net::Event& event) {
  switch (event.type) {
    case Type::Connection:
      return OnConnection(event.success);
    case Type::ConnectionLost:
      return OnConnectionLost(event.reason);
    case Type::Login:
      return OnLogin(event.params);
    case Type::LoginError:
      return OnLoginError(event.errorCode);
    case Type::Logout:
      return OnLogout();
    case Type::ExtensionResponse:
      return OnExtensionResponse(event.command, event.params);
    case Type::SocketError:
      return OnSocketError(event.reason);
    default:
      return;  // rooms and private messages are not the contest's
  }
}

void OmbrelServerLink::OnConnection(bool success) {
  log::Info("[OmbrelServerLink] Connection: {}", success ? "made" : "failed");
  if (success) {
    isReconnecting = false;
    // The next loss starts again from the shortest wait.
    retrySeconds = kFirstRetrySeconds;
  } else if (isReconnecting) {
    StartRoutine(Reconnect());
  }
  OnConnection_Callback.Emit(success);
  // A handler of the signal may have disconnected, which leaves no client to ping. `keepingAlive`
  // stops a second routine from starting beside the first.
  if (success && roomServer && !keepingAlive) {
    keepingAlive = true;
    keepAlive = StartRoutine(CheckConnection());
  }
}

void OmbrelServerLink::OnConnectionLost(const std::string& reason) {
  _isLoggedIn = false;
  if (keepingAlive) StopRoutine(keepAlive);
  keepingAlive = false;
  UnregisterEvents();
  // A disconnect that the game asked for is not retried. For any other reason `isReconnecting` is
  // set before the routine starts, because `Reconnect` gives up without it.
  if (reason != net::kManualDisconnect) {
    log::Warn("[OmbrelServerLink] Connection lost: {}", reason);
    isReconnecting = true;
    StartRoutine(Reconnect());
  }
  OnConnectionLost_Callback.Emit(reason);
}

Routine OmbrelServerLink::Reconnect() {
  const float wait = retrySeconds;
  // Successive waits are 1, 2, 4, 8, 16 and 32 seconds, then 32 each time, until `OnConnection`
  // reports a success.
  retrySeconds = std::min(2 * retrySeconds, kLongestRetrySeconds);
  co_await RealSeconds(wait);
  // The game may have disconnected, or connected by itself, during the wait; this attempt is then
  // no longer needed.
  if (!isReconnecting || !roomServer || roomServer->IsConnected() || roomServer->IsConnecting()) co_return;
  log::Info("[OmbrelServerLink] Trying the server again after {:.0f} s", wait);
  ConnectServer();
}

void OmbrelServerLink::OnLogin(const net::Object& data) {
  log::Info("[OmbrelServerLink] Logged in");
  // Set before the signal, so that a handler can send requests at once: `NetworkManager::Request`
  // drops them while this is false.
  _isLoggedIn = true;
  OnLoginSuccess_Callback.Emit(ConvertRoomServerObjectTo_MessageSyntax("Login", data));
}

void OmbrelServerLink::OnLoginError(int code) {
  log::Info("[OmbrelServerLink] Login refused: {}", code);
  _isLoggedIn = false;
  OnLoginError_Callback.Emit(std::to_string(code));
}

void OmbrelServerLink::OnLogout() {
  _isLoggedIn = false;
  OnLogout_Callback.Emit();
}

void OmbrelServerLink::OnExtensionResponse(const std::string& command, const net::Object& params) {
  log::Debug("[OmbrelServerLink] {}: {}", command, Join(params.Keys(), ", "));
  NetworkManager::Instance()->OnMessageRecived(ConvertRoomServerObjectTo_MessageSyntax(command, params));
}

Routine OmbrelServerLink::CheckConnection() {
  for (;;) {
    // The length is chosen as each wait begins. After a login in the middle of a five-second wait,
    // the minute applies from the next wait on.
    co_await RealSeconds(_isLoggedIn ? kLoggedInPingSeconds : kLoggedOutPingSeconds);
    if (roomServer && roomServer->Me()) roomServer->SendExtension(kPing, {});
  }
}

// The message's own name is not carried over: `Request` sends it as the command, and a nested
// message is found under its key. Nested messages are converted by recursion, so the object has
// the same depth as the message.
net::Object OmbrelServerLink::ConvertMessageSyntaxTo_RoomServerObject(const MessageSyntax& message) {
  net::Object object;
  for (const auto& [key, value] : message.GetBool_Dict()) object.PutBool(key, value);
  for (const auto& [key, value] : message.GetBoolArray_Dict()) object.PutBoolArray(key, value);
  for (const auto& [key, value] : message.GetByte_Dict()) object.PutByte(key, value);
  for (const auto& [key, value] : message.GetInt_Dict()) object.PutInt(key, value);
  for (const auto& [key, value] : message.GetIntArray_Dict()) object.PutIntArray(key, value);
  for (const auto& [key, value] : message.GetFloat_Dict()) object.PutFloat(key, value);
  for (const auto& [key, value] : message.GetString_Dict()) object.PutText(key, value);
  for (const auto& [key, value] : message.GetStringArray_Dict()) object.PutTextArray(key, value);
  for (const auto& [key, value] : message.GetMessageSyntax_Dict())
    object.PutObject(key, ConvertMessageSyntaxTo_RoomServerObject(value));
  for (const auto& [key, value] : message.GetMessageSyntaxArray_Dict()) {
    std::vector<net::Object> array;
    array.reserve(value.size());
    for (const MessageSyntax& element : value) array.push_back(ConvertMessageSyntaxTo_RoomServerObject(element));
    object.PutObjectArray(key, std::move(array));
  }
  return object;
}

MessageSyntax OmbrelServerLink::ConvertRoomServerObjectTo_MessageSyntax(const std::string& name,
                                                                        const net::Object& object) {
  MessageSyntax message(name);
  for (const std::string& key : object.Keys()) {
    const net::Value* value = object.Find(key);
    switch (value->GetKind()) {
      case net::Kind::ObjectArray: {
        const auto& elements = std::get<std::vector<net::Object>>(value->data);
        std::vector<MessageSyntax> array;
        array.reserve(elements.size());
        // Elements have no names of their own, so each takes the key and its index: "rows" with
        // two elements gives "rows_0" and "rows_1".
        for (size_t i = 0; i < elements.size(); ++i)
          array.push_back(ConvertRoomServerObjectTo_MessageSyntax(fmt::format("{}_{}", key, i), elements[i]));
        message.PutMessageSyntaxArray(key, std::move(array));
        break;
      }
      // The kind has just been checked, which is why this case and those below dereference the
      // getter's result without a test.
      case net::Kind::Object:
        message.PutMessageSyntax(key, ConvertRoomServerObjectTo_MessageSyntax(key, *object.GetObject(key)));
        break;
      case net::Kind::Byte:
        message.PutByte(key, *object.GetByte(key));
        break;
      case net::Kind::Int:
        message.PutInt(key, *object.GetInt(key));
        break;
      case net::Kind::IntArray:
        message.PutIntArray(key, *object.GetIntArray(key));
        break;
      case net::Kind::Float:
        message.PutFloat(key, *object.GetFloat(key));
        break;
      case net::Kind::Text:
        message.PutString(key, *object.GetText(key));
        break;
      case net::Kind::TextArray:
        message.PutStringArray(key, *object.GetTextArray(key));
        break;
      case net::Kind::Bool:
        message.PutBool(key, *object.GetBool(key));
        break;
      case net::Kind::BoolArray:
        message.PutBoolArray(key, *object.GetBoolArray(key));
        break;
      // A key without a value is skipped and the loop goes on, so the rest of the message still
      // arrives.
      case net::Kind::Null:
        log::Warn("[OmbrelServerLink] {}: \"{}\" has no value", name, key);
        break;
      default:
        log::Debug("[OmbrelServerLink] {}: \"{}\" is of a kind that contest messages do not carry", name, key);
        break;
    }
  }
  return message;
}

std::string OmbrelServerLink::CheckRoomServerObject(const net::Object& object, const std::string& path) {
  std::string lines;
  for (const std::string& key : object.Keys()) {
    // An object "a" that holds "b" gives the lines "a" and "a - b". Array elements add their
    // index: "id" in the first element of "list" gives "list 0 - id".
    const std::string keyPath = path.empty() ? key : path + " - " + key;
    lines += keyPath + "\n";
    if (const std::optional<net::Object> nested = object.GetObject(key))
      lines += CheckRoomServerObject(*nested, keyPath);
    if (const std::optional<std::vector<net::Object>> array = object.GetObjectArray(key))
      for (size_t i = 0; i < array->size(); ++i)
        lines += CheckRoomServerObject((*array)[i], fmt::format("{} {}", keyPath, i));
  }
  return lines;
}

}  // namespace taviq
