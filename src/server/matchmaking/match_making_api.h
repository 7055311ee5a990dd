#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/address_allowance.h"
#include "server/http/http_server.h"
#include "server/matchmaking/match_making.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server {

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

  /// Begins the reads of a poll on a thread that runs `loop`, to end on that thread with `done`; see
  /// RedisMatchBoard::Poll.
  using PollBegun = std::function<void(asio::io_context& loop, int32_t id, std::string_view address,
                                       std::function<void(MatchMaking::LaterRead)> done)>;
  /// Before the first request: polls may be answered by AnswerPoll, on the thread that reads them.
  void PollOnTheSpot(PollBegun begin) { beginPoll = std::move(begin); }
  bool PollsOnTheSpot() const { return static_cast<bool>(beginPoll); }
  /// Answers "/GetJoinRequests", as Answer does, without holding up the thread: see HttpServer::OnTheSpot.
  void AnswerPoll(const httplib::Request& request, asio::io_context& loop, http::HttpServer::Answer answer);

 private:
  MatchMaking& rules;
  Presence& presence;
  AddressAllowance registrations;
  PollBegun beginPoll;
};

}  // namespace taviq::server
