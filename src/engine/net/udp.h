#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Datagrams on the main thread, for development tools: a socket that never blocks and is read between frames.
namespace taviq::net {

struct Endpoint {
  std::string address;  ///< Dotted IPv4.
  int port = 0;

  bool operator==(const Endpoint&) const = default;
};

/// "a.b.c.d" with a port, or none when the address is not dotted IPv4 or the port is outside 1..65535.
std::optional<Endpoint> ParseEndpoint(std::string_view address, int port);

class UdpSocket {
 public:
  struct Datagram {
    Endpoint from;
    std::string bytes;
  };

  UdpSocket() = default;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  /// Binds to a port that the system chooses; on failure false, with the reason in `error`.
  bool Open(std::string& error);
  bool IsOpen() const { return handle >= 0; }
  int LocalPort() const { return port; }
  bool SendTo(const Endpoint& to, std::string_view bytes);
  /// What has arrived, oldest first, without waiting.
  std::vector<Datagram> Receive();
  void Close();

 private:
  int handle = -1;
  int port = 0;
};

/// The local ports of this machine's UDP sockets, from the system's tables.
std::vector<int> UdpPortsInUse();

}  // namespace taviq::net
