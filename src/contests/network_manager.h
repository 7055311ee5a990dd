#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "framework/core/singleton.h"

namespace taviq {

class INetworkLayer;
class MessageSyntax;

/// The game's one front to the contest server: connects to the contest zone, logs in, sends typed requests and hands
/// each reply to the callback registered under the request's name. The contest manager drives it.
///
/// A reply is matched by its name alone: at most one callback waits per name, and the first reply of that name is
/// its answer. Nothing clears a waiting callback but its reply.
class NetworkManager : public SingleTon<NetworkManager> {
 public:
  using ReplyCallback = std::function<void(const MessageSyntax&)>;

  /// Where the contest server is. The ports are decimal texts.
  struct ServerInfo {
    std::string IpAddress;
    std::string Tcp_Port;
    std::string Udp_Port;
    std::string ZoneName;
  };

  static constexpr const char* kZoneName = "Qrx";
  static constexpr const char* kPendroZoneName = "Pendro";
  static constexpr const char* kDefaultPort = "9933";
  static constexpr const char* kSocialIdKey = "socialId";

  /// Whether the platform can reach the internet (or a server on this machine).
  static bool IsNetAvailable();

  void ConnectServer();
  bool IsConnected() const;
  bool IsLoggedIn() const;
  /// Applies the edition's rule and sends; false when nothing could be sent.
  bool Login(MessageSyntax message);
  /// Only the `Pendro` edition logs in without a message, by itself.
  void Login();
  /// Logs in without a message when connected, else connects.
  void AttemptLogin();
  void Logout();
  void Disconnect();
  /// Sends a request while logged in, with `onReply` waiting under its name; nothing at all otherwise.
  void Request(const MessageSyntax& message, ReplyCallback onReply);
  /// Every reply comes here from the layer.
  void OnMessageRecived(const MessageSyntax& message);

  /// The layer in use; none before start-up.
  INetworkLayer* NetworkLayer() const { return _networkLayer; }

  bool IsServerRoomServer = true;
  ServerInfo serverDetails;
  std::map<std::string, ReplyCallback> requestsList;

  Signal<bool> OnConnected;
  Signal<const std::string&> OnConnectionLost;
  Signal<const MessageSyntax&> OnLoginSuccess;
  Signal<const std::string&> OnLoginError;
  Signal<> OnLogout;

  bool isGuest = false;
  bool isLoaded = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine StartUp();
  void RegisterEvents();
  void FillServerDetails(const std::string& host, const std::string& port);

  void OnServerConnection(bool success);
  void OnServerConnectionLost(const std::string& reason);
  void OnServerLogin(const MessageSyntax& reply);
  void OnServerLoginError(const std::string& code);
  void OnLogout_Callback();

  INetworkLayer* _networkLayer = nullptr;
};

}  // namespace taviq
