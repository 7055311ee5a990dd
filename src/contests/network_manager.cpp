/*
 * Finds out where the contest server listens, connects through the network layer and passes the
 * layer's events on as its own signals. Start-up picks the layer, hooks its events, fills
 * `serverDetails` and only then connects, because the layer reads those details while connecting.
 * `Request` files a callback in `requestsList` by name, and the layer hands each reply to
 * `OnMessageRecived`, which looks it up there. With no layer set, outgoing calls do nothing or
 * return false.
 */
#include "contests/network_manager.h"

#include "contests/message_syntax.h"
#include "contests/ombrel_server_link.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "framework/downloads/content_links.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

// Start-up connects only after this request has ended, so the limit bounds that delay.
constexpr float kServerInfoSeconds = 5;
constexpr const char* kGuestPrefix = "Guest_";

GameType Edition() { return GameManager::Instance()->projectSettings.gameType; }

}  // namespace

bool NetworkManager::IsNetAvailable() { return http::IsOnline(); }

void NetworkManager::OnCreate() { SetDoNotDestroyOnLoad(true); }

void NetworkManager::OnStart() { StartRoutine(StartUp()); }

Routine NetworkManager::StartUp() {
  if (IsServerRoomServer) _networkLayer = OmbrelServerLink::Instance();
  requestsList.clear();
  RegisterEvents();
  const GameType edition = Edition();
  // Other editions leave `serverDetails` empty, and the link then makes no attempt to connect.
  if (edition == GameType::Taviq || edition == GameType::Pendro) {
    std::string host = application::Option(net::kGameServerHostOption);
    std::string port = application::Option(net::kGameServerPortOption);
    if (host.empty() && IsNetAvailable()) {
      // A server elsewhere tells where its game server listens.
      const http::Request request = http::Get(ContentLink("gameserver.json"), {.timeoutSeconds = kServerInfoSeconds});
      co_await request.Finished();
      const Json info = request.Ok() ? Json::Parse(request.Body()) : Json();
      // Host and port are taken as a pair, so a port from the option is replaced too. A failed
      // answer leaves the host empty.
      if (info.Has("host") && info["port"].Int() > 0) {
        host = info["host"].String();
        port = std::to_string(info["port"].Int());
      }
    }
    FillServerDetails(host, port.empty() ? kDefaultPort : port);
  }
  isLoaded = true;
  ConnectServer();
}

void NetworkManager::FillServerDetails(const std::string& host, const std::string& port) {
  serverDetails.IpAddress = host;
  serverDetails.Tcp_Port = port;
  serverDetails.Udp_Port = port;
  serverDetails.ZoneName = Edition() == GameType::Pendro ? kPendroZoneName : kZoneName;
}

void NetworkManager::RegisterEvents() {
  if (!_networkLayer) return;
  _networkLayer->OnConnection_Callback.Connect(this, &NetworkManager::OnServerConnection);
  _networkLayer->OnConnectionLost_Callback.Connect(this, &NetworkManager::OnServerConnectionLost);
  _networkLayer->OnLoginSuccess_Callback.Connect(this, &NetworkManager::OnServerLogin);
  _networkLayer->OnLoginError_Callback.Connect(this, &NetworkManager::OnServerLoginError);
  _networkLayer->OnLogout_Callback.Connect(this, &NetworkManager::OnLogout_Callback);
}

void NetworkManager::ConnectServer() {
  if (_networkLayer) _networkLayer->ConnectServer();
}

bool NetworkManager::IsConnected() const { return _networkLayer && _networkLayer->IsConnected(); }
bool NetworkManager::IsLoggedIn() const { return _networkLayer && _networkLayer->IsLoggedIn(); }

bool NetworkManager::Login(MessageSyntax message) {
  if (!_networkLayer) return false;
  // Here the device's ID is put in as the user name, and a put that fails stops the login; in
  // other editions the caller must have set the name.
  if (Edition() == GameType::Pendro && !message.PutString("username", application::DeviceId())) return false;
  if (!message.HasKey("username")) return false;
  _networkLayer->Login(std::move(message));
  return true;
}

void NetworkManager::Login() {
  if (!_networkLayer || Edition() != GameType::Pendro) return;
  const std::string socialId = prefs::GetString(kSocialIdKey);
  MessageSyntax message("Login");
  message.PutString("username", socialId.empty() ? application::DeviceId() : socialId);
  _networkLayer->Login(std::move(message));
}

void NetworkManager::AttemptLogin() {
  if (IsConnected()) {
    Login();
  } else {
    // This only connects; the login follows from `OnServerConnection` in the `Pendro` edition.
    ConnectServer();
  }
}

void NetworkManager::Logout() {
  if (_networkLayer) _networkLayer->Logout();
}

void NetworkManager::Disconnect() {
  if (_networkLayer) _networkLayer->DisconnectServer();
}

void NetworkManager::Request(const MessageSyntax& message, ReplyCallback onReply) {
  // Outside a login the request is dropped and `onReply` never runs, so a caller must not wait for
  // it.
  if (!IsLoggedIn()) return;
  if (requestsList.contains(message.MessageName)) {
    // The earlier callback keeps its place and the new one is discarded, yet the request still
    // goes out. Of two requests sent together under one name, the first reply runs the first
    // callback and the second finds no entry.
    log::Warn("NetworkManager - Requested call {}is already in queue", message.MessageName);
  } else {
    requestsList[message.MessageName] = std::move(onReply);
  }
  _networkLayer->Request(message);
}

void NetworkManager::OnMessageRecived(const MessageSyntax& message) {
  const auto entry = requestsList.find(message.MessageName);
  if (entry == requestsList.end() || !entry->second) return;
  // The callback may register anew under its own name; the entry goes only after it has run.
  const ReplyCallback callback = entry->second;
  // Running the copy keeps the function alive if the callback changes `requestsList`; erasing by
  // name works whether or not the entry is still there.
  callback(message);
  requestsList.erase(message.MessageName);
}

void NetworkManager::OnServerConnection(bool success) {
  if (Edition() == GameType::Pendro) Login();
  OnConnected.Emit(success);
}

void NetworkManager::OnServerConnectionLost(const std::string& reason) { OnConnectionLost.Emit(reason); }

void NetworkManager::OnServerLogin(const MessageSyntax& reply) {
  if (Edition() == GameType::Pendro) {
    isGuest = !reply.HasKey("name");
  } else if (IsServerRoomServer) {
    // A name such as "Guest_12" marks a guest; a reply without the field counts as an empty name,
    // which does not.
    isGuest = reply.GetString("assignedLoginName").value_or("").starts_with(kGuestPrefix);
  }
  OnLoginSuccess.Emit(reply);
}

void NetworkManager::OnServerLoginError(const std::string& code) {
  // Code 2 is passed on without a log line. A text that is not a number also compares unequal to 2
  // and is logged.
  if (ParseInt(code) != 2) log::Warn("Login Error: {}", code);
  OnLoginError.Emit(code);
}

void NetworkManager::OnLogout_Callback() { OnLogout.Emit(); }

}  // namespace taviq
