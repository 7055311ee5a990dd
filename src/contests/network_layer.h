#pragma once

#include <string>

#include "engine/core/signal.h"

namespace taviq {

class MessageSyntax;

/// The transport of the contest server, behind `NetworkManager`. Its events are raised on the main thread.
class INetworkLayer {
 public:
  virtual ~INetworkLayer() = default;

  /// A connection attempt has ended; the flag says whether it connected.
  Signal<bool> OnConnection_Callback;
  /// The server accepted the login; the message carries what it returned.
  Signal<const MessageSyntax&> OnLoginSuccess_Callback;
  /// The server refused the login; the text is its error code in decimal.
  Signal<const std::string&> OnLoginError_Callback;
  Signal<> OnLogout_Callback;
  /// The connection dropped; the text is the reason.
  Signal<const std::string&> OnConnectionLost_Callback;

  virtual bool IsConnected() const = 0;
  /// A login has succeeded and no logout, login error or connection loss has followed.
  virtual bool IsLoggedIn() const = 0;
  /// Begins connecting to the server that `NetworkManager::serverDetails` names.
  virtual void ConnectServer() = 0;
  /// The message carries the user name under "username" and the login's parameters.
  virtual void Login(MessageSyntax message) = 0;
  virtual void Logout() = 0;
  virtual void DisconnectServer() = 0;
  /// Sends one request; its name is the command.
  virtual void Request(const MessageSyntax& message) = 0;
};

}  // namespace taviq
