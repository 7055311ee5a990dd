#pragma once

#include <string>
#include <vector>

/// The device's own network addresses.
namespace taviq::net {

/// The unicast addresses of every interface, in the order that the system lists them, as text; IPv6 ones or IPv4 ones.
std::vector<std::string> UnicastAddresses(bool ipv6);
/// Whether the system can open an IPv6 socket.
bool SupportsIpv6();

}  // namespace taviq::net
