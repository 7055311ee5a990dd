/*
 * Relays TCP connections on loopback, with one thread that accepts and two pumps for each
 * connection, one a direction. The pumps read the atomic switches before each piece they send, so
 * `Hold` and `Slow` act on open connections at once. Threads end by seeing `isClosing`, and the
 * sockets are closed only after all have been joined.
 */
#include "soak/link_proxy.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace taviq {
namespace {

constexpr int kCheckMilliseconds = 5;  ///< How often a waiting pump looks whether to go on, or to stop.
// With the pause below, at most 7 bytes every 2 ms, or 3,500 bytes a second each way.
constexpr size_t kMostSlowBytes = 7;
constexpr auto kSlowPause = std::chrono::milliseconds(2);

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

LinkProxy::LinkProxy(int serverPort) : serverPort(serverPort) {
  listener = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 64) != 0) return;
  // Bound to port 0, the listener got a free port from the system, which is read back here.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
  accepting = std::thread([this] { Accept(); });
}

LinkProxy::~LinkProxy() {
  isClosing = true;
  // The accepting thread goes first, as it is the one that adds to `pumps`. Closing the sockets
  // earlier could let their numbers be reused under a running pump.
  if (accepting.joinable()) accepting.join();
  for (std::thread& pump : pumps) pump.join();
  for (const int line : sockets) close(line);
  close(listener);
}

void LinkProxy::Accept() {
  pollfd waiting{.fd = listener, .events = POLLIN};
  while (!isClosing) {
    if (poll(&waiting, 1, kCheckMilliseconds) <= 0) continue;
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(serverPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(client);
      close(server);
      continue;
    }
    const int yes = 1;
    // Keeps the system from gathering the small pieces of a slow link into bigger ones.
    for (const int line : {client, server}) setsockopt(line, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const std::lock_guard hold(mutex);
    sockets.insert(sockets.end(), {client, server});
    pumps.emplace_back([this, client, server] { Pump(client, server); });
    pumps.emplace_back([this, client, server] { Pump(server, client); });
  }
}

void LinkProxy::Pump(int from, int to) {
  std::minstd_rand chance(static_cast<unsigned>(from * 31 + to));
  pollfd waiting{.fd = from, .events = POLLIN};
  char piece[4096];
  while (!isClosing) {
    if (poll(&waiting, 1, kCheckMilliseconds) <= 0) continue;
    const ssize_t got = read(from, piece, sizeof piece);
    if (got <= 0) break;
    for (size_t sent = 0; sent < static_cast<size_t>(got) && !isClosing;) {
      // What has been read waits here and is not dropped; the rest stays in the socket's buffer
      // until the link is let go.
      if (isHeld) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kCheckMilliseconds));
        continue;
      }
      size_t size = static_cast<size_t>(got) - sent;
      if (isSlow) size = std::min<size_t>(size, 1 + chance() % kMostSlowBytes);
      // A broken connection then gives an error instead of a SIGPIPE that would end the process.
      // Fewer bytes than asked may go, so the loop advances by `written`.
      const ssize_t written = send(to, piece + sent, size, MSG_NOSIGNAL);
      if (written <= 0) return shutdown(from, SHUT_RDWR), void();
      sent += static_cast<size_t>(written);
      relayed += static_cast<uint64_t>(written);
      if (isSlow) std::this_thread::sleep_for(kSlowPause);
    }
  }
  // One end is gone: so is the other.
  shutdown(to, SHUT_RDWR);
  // Shutting down wakes the opposite pump, whose read then ends; closing is left to the
  // destructor, as both pumps use the same two sockets.
  shutdown(from, SHUT_RDWR);
}

}  // namespace taviq
