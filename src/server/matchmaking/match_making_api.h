#pragma once

#include <string>

#include "server/address_allowance.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server {

class MatchMaking;
class Presence;

/// The match-making service's requests, as the game sends them: "/RegisterUser", "/GetJoinRequests", "/GetServers",
/// "/JoinGame", "/RespondToJoinRequest", "/Logout" and "/ClearSentRequests" below its base, answered in JSON. Every
/// request but the registration names its caller by "userId", which counts only from the address that registered it.
/// Texts are taken as valid UTF-8 (a broken byte becomes U+FFFD) and within the bounds below.
class MatchMakingApi {
 public:
  /// The largest body: a registration carries a small picture.
  static constexpr size_t kMostBodyBytes = 256 * 1024;
  /// A display name is cut to this many bytes of whole characters, as the social network's are.
  static constexpr size_t kMostNameBytes = 40;
  /// Longer device and social ids are refused: nothing of the game's is near.
  static constexpr size_t kMostIdBytes = 128;
  /// Registrations that one address may make at once, and again each minute after; 0 for no limit.
  static constexpr int kRegistrationsPerMinute = 60;

  MatchMakingApi(MatchMaking& rules, Presence& presence, int registrationsPerMinute = kRegistrationsPerMinute);

  /// `path` is what follows the service's base.
  void Answer(const std::string& path, const httplib::Request& request, httplib::Response& response);

 private:
  MatchMaking& rules;
  Presence& presence;
  AddressAllowance registrations;
};

}  // namespace taviq::server
