/*
 * Exchanges frames with one device over a single UDP socket. StartClient sets the address that
 * Send writes to and OnFrame listens to, while the socket opened by CreateClient stays open from
 * one opponent to the next; StopClient only forgets the target.
 */
#include "multiplayer/n_client.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/rules/uid_table.h"

namespace taviq {

int NClient::CreateClient() {
  // A second call keeps the open socket, so its port does not change.
  if (udpClient.IsOpen()) return PORT;
  std::string error;
  if (!udpClient.Open(error)) {
    log::Error("Socket Creation Failed : {} , {}", PORT, error);
    return -1;
  }
  PORT = udpClient.LocalPort();
  return PORT;
}

int NClient::GetOpenPort() { return FirstFreePort(net::UdpPortsInUse()); }

bool NClient::StartClient(const std::string& remoteAddress, int remotePort) {
  isFailed = false;
  // The object's own number stands for it on the other device, as long as it lives.
  uniqueId = std::to_string(Object().Id().slot) + std::to_string(PORT);
  remote = net::ParseEndpoint(remoteAddress, remotePort);
  if (remote) return true;
  log::Info("[NClient] Cannot aim at {}:{}", remoteAddress, remotePort);
  remoteUniqueId.clear();
  return false;
}

void NClient::StopClient() {
  isFailed = false;
  remote.reset();
  remoteUniqueId.clear();
}

void NClient::Send(const std::string& frame) {
  if (!isFailed && remote) udpClient.SendTo(*remote, uniqueId + "#" + frame);
}

void NClient::OnFrame() {
  for (const net::UdpSocket::Datagram& datagram : udpClient.Receive()) {
    // Only the device aimed at may speak, whatever id it claims.
    if (!remote || datagram.from != *remote) continue;
    // The sender's id, the message name and its data make three parts; anything shorter is
    // dropped.
    const std::vector<std::string> parts = Split(datagram.bytes, '#');
    if (parts.size() <= 2 || !NetworkEventManager::IsInstatiated()) continue;
    // Until a remote id is set, any id from that address passes.
    if (!remoteUniqueId.empty() && remoteUniqueId != parts[0]) continue;
    NetworkEventManager::Instance()->OnMessageReceived(parts[1], parts[2], -1);
  }
}

}  // namespace taviq
