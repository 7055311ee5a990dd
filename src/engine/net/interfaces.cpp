/*
 * Lists the device's IPv4 or IPv6 addresses as text by walking the system's interface list, and
 * tests for IPv6 by opening a datagram socket and closing it again.
 */
#include "engine/net/interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace taviq::net {

std::vector<std::string> UnicastAddresses(bool ipv6) {
  std::vector<std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  const int family = ipv6 ? AF_INET6 : AF_INET;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface without an address has a null ifa_addr, and the same list carries entries of
    // other families, such as link-layer ones.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != family) continue;
    char text[INET6_ADDRSTRLEN] = {};
    const void* address =
        ipv6 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr)
             : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    if (inet_ntop(family, address, text, sizeof text)) addresses.emplace_back(text);
  }
  freeifaddrs(list);
  return addresses;
}

bool SupportsIpv6() {
  const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
  if (probe < 0) return false;
  close(probe);
  return true;
}

}  // namespace taviq::net
