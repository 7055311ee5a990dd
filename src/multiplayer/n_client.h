#pragma once

#include <optional>
#include <string>

#include "engine/net/udp.h"
#include "engine/scene/component.h"

namespace taviq {

/// For development: carries the match protocol's frames over UDP straight to a device whose address is known,
/// without the game server. A datagram is the sender's id, "#" and the frame; it cannot carry a ball's index. Nothing
/// in the game places one; a development scene may.
class NClient : public Component {
 public:
  NClient() = default;
  NClient(const NClient&) = delete;

  /// Opens the socket, once; its port, or -1 when it cannot be opened.
  int CreateClient();
  /// The first port from 1000 to 1999 that no UDP socket of this machine uses; 0 when all are.
  static int GetOpenPort();
  /// Aims at that device; false, aiming nowhere, for an address that does not read.
  bool StartClient(const std::string& remoteAddress, int remotePort);
  void StopClient();
  void SetRemoteID(const std::string& id) { remoteUniqueId = id; }
  void Send(const std::string& frame);

  const std::string& UniqueId() const { return uniqueId; }
  const std::string& RemoteUniqueId() const { return remoteUniqueId; }

  int PORT = 8080;
  std::string uniqueId = "00";
  std::string remoteUniqueId;
  std::optional<net::Endpoint> remote;
  bool isFailed = false;

 private:
  void OnCreate() override { CreateClient(); }
  /// Hands what has arrived to the match, here on the main thread.
  void OnFrame() override;

  net::UdpSocket udpClient;
};

}  // namespace taviq
