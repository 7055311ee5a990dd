#pragma once

#include <string>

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
class MatchMakingApi {
 public:
  /// The largest body: a registration carries a small picture.
  static constexpr size_t kMostBodyBytes = 256 * 1024;

  MatchMakingApi(MatchMaking& rules, Presence& presence);

  /// `path` is what follows the service's base.
  void Answer(const std::string& path, const httplib::Request& request, httplib::Response& response);

 private:
  MatchMaking& rules;
  Presence& presence;
};

}  // namespace taviq::server
