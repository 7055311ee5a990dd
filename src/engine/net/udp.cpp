/*
 * Sends and receives IPv4 datagrams through one non-blocking socket, and reads the UDP ports in
 * use from the system's tables. Open has to succeed first: without it, or after Close, a send
 * returns false and a receive returns an empty list. A negative `handle` is the one mark of a
 * closed socket.
 */
#include "engine/net/udp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace taviq::net {
namespace {

constexpr size_t kLargestDatagram = 65507;
constexpr int kLastPort = 65535;

// The port is cast to 16 bits, so it must already fit, as it does in an endpoint from
// ParseEndpoint or Receive.
sockaddr_in ToAddress(const Endpoint& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(endpoint.port));
  inet_pton(AF_INET, endpoint.address.c_str(), &address.sin_addr);
  return address;
}

}  // namespace

std::optional<Endpoint> ParseEndpoint(std::string_view address, int port) {
  in_addr parsed{};
  const std::string text(address);
  if (port < 1 || port > kLastPort || inet_pton(AF_INET, text.c_str(), &parsed) != 1) return std::nullopt;
  return Endpoint{text, port};
}

UdpSocket::~UdpSocket() { Close(); }

bool UdpSocket::Open(std::string& error) {
  if (IsOpen()) return true;
  handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // The zeroed address and port ask for every interface and a free port; getsockname then writes
  // the chosen port into the same struct.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  socklen_t length = sizeof address;
  if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // Comes before Close, whose own system call could overwrite errno.
    error = std::strerror(errno);
    Close();
    return false;
  }
  port = ntohs(address.sin_port);
  return true;
}

bool UdpSocket::SendTo(const Endpoint& to, std::string_view bytes) {
  if (!IsOpen()) return false;
  const sockaddr_in address = ToAddress(to);
  return sendto(handle, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
         static_cast<ssize_t>(bytes.size());
}

std::vector<UdpSocket::Datagram> UdpSocket::Receive() {
  std::vector<Datagram> arrived;
  std::string buffer(kLargestDatagram, '\0');
  while (IsOpen()) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t size = recvfrom(handle, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    // An empty queue ends the loop as an error, like a real failure. A size of 0 is an empty
    // datagram and is kept.
    if (size < 0) break;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &from.sin_addr, text.data(), text.size());
    arrived.push_back({{text.data(), ntohs(from.sin_port)}, buffer.substr(0, static_cast<size_t>(size))});
  }
  return arrived;
}

void UdpSocket::Close() {
  if (handle >= 0) close(handle);
  handle = -1;
  port = 0;
}

std::vector<int> UdpPortsInUse() {
  std::vector<int> ports;
  for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
    std::ifstream file(table);
    std::string line;
    std::getline(file, line);  // the heading
    while (std::getline(file, line)) {
      // "  12: 0100007F:1F90 00000000:0000 07 ...": the local address and port, in hexadecimal.
      std::istringstream fields(line);
      std::string slot, local;
      fields >> slot >> local;
      // In the line above, `local` is "0100007F:1F90"; what follows the colon, 1F90 in base 16, is
      // port 8080.
      const size_t colon = local.rfind(':');
      if (colon != std::string::npos)
        ports.push_back(static_cast<int>(std::strtoul(local.c_str() + colon + 1, nullptr, 16)));
    }
  }
  return ports;
}

}  // namespace taviq::net
