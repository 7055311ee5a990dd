/*
 * Turns the game's HTTP requests into calls on the match-making rules, and what those return into
 * the JSON that the game reads. A registration is checked, held to its address's allowance and
 * passed on; the other requests must first name a caller that presence ties to the sending
 * address. A poll is answered either at once through the rules, or by reads begun on an event loop
 * and finished in a callback. Both ways end in the same writer, so the game gets the same text
 * from either.
 */
#include "server/matchmaking/match_making_api.h"

#include <fmt/core.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "server/log_limit.h"
#include "server/matchmaking/match_making.h"
#include "server/presence/presence.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooManyRequests = 429;
constexpr int kInternalError = 500;

// Refused invitations and failed answers keep the default 200: their outcome is in the body alone.
void Reply(httplib::Response& response, const Json& body, int status = 200) {
  response.status = status;
  // A record written before its text was checked still goes out, its broken bytes replaced.
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

/// The game's queries join their pairs with "&&"; the empty pair between the ampersands stands for nothing.
std::string Param(const httplib::Request& request, const char* name) {
  // A missing parameter and an empty one look the same to the callers, and a repeated one gives
  // its first value.
  return request.has_param(name) ? ValidUtf8(request.get_param_value(name)) : "";
}

/// The decimal pixel format, "#", and Base64, as the game writes a picture.
bool IsPictureText(std::string_view text) {
  const size_t hash = text.find('#');
  // At least one character has to stand before the '#', so "#AB" is refused while "12#" passes.
  if (hash == 0 || hash == std::string_view::npos) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool base64 = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    // The first '#' itself matches neither test and passes; a second one lies after it, is not
    // Base64 and fails, as in "12#A#B". Only the characters are checked, not the length or where
    // '=' stands.
    if (i < hash ? !std::isdigit(static_cast<unsigned char>(c)) : i > hash && !base64) return false;
  }
  return true;
}

/// Invitations as the game reads them, each `{"userId", "displayName", "publicIp", "privateIp", "portNum",
/// "acceptStatus"}`, written straight out as the JSON writer would write them: a lobby asks for them every 2 s. The
/// other's addresses stay with the server: the match goes through the game server, so the fields are there, and empty.
void AppendEntries(std::string& out, const std::vector<MatchMaking::InvitationEntry>& entries) {
  out += '[';
  for (const MatchMaking::InvitationEntry& entry : entries) {
    if (&entry != &entries.front()) out += ',';
    out += R"({"userId":")";
    out += std::to_string(entry.otherId);
    out += R"(","displayName":)";
    // The writer adds the quotes and escapes the name, which is why the text before it ends
    // without a quote. Without the replacing handler, a broken byte in a stored name would throw.
    out += Json(entry.displayName).dump(-1, ' ', false, Json::error_handler_t::replace);
    out += R"(,"publicIp":"","privateIp":"","portNum":8080,"acceptStatus":)";
    out += std::to_string(static_cast<int>(entry.status));
    out += '}';
  }
  out += ']';
}

void ReplyUnknown(httplib::Response& response) {
  // The code 2 is the number of Answer::Failed.
  Reply(response, {{"success", false}, {"failCode", 2}, {"error", "unknown user"}}, kForbidden);
}

/// A poll's answer: the caller's invitations, or that the caller is not the address's.
void ReplyPolled(httplib::Response& response, const std::optional<MatchMaking::Invitations>& polled) {
  if (!polled) return ReplyUnknown(response);
  std::string text = R"({"received":)";
  AppendEntries(text, polled->received);
  text += R"(,"sent":)";
  AppendEntries(text, polled->sent);
  text += '}';
  response.status = 200;
  response.body = std::move(text);
  response.set_header("Content-Type", "application/json");
}

}  // namespace

MatchMakingApi::MatchMakingApi(MatchMaking& rules, Presence& presence, int registrationsPerMinute)
    : rules(rules), presence(presence), registrations(registrationsPerMinute) {}

void MatchMakingApi::Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  // The allowance, the registration and the caller checks all use this one normalized form, as
  // does AnswerPoll, so that the same client compares equal in each.
  const std::string address = NormalAddress(request.remote_addr);
  if (path == "/RegisterUser") {
    MatchMaking::Registration registration;
    registration.deviceId = Param(request, "uniqueId");
    registration.displayName = TidyText(Param(request, "displayName"), kMostNameBytes);
    // Every player of "everybody" is shown it.
    registration.socialId = ShowableText(Param(request, "socialId"));
    registration.picture = Param(request, "imageString");
    registration.port = ParseInt(Param(request, "portNum")).value_or(8080);
    if (registration.deviceId.empty()) return Reply(response, {{"error", "uniqueId is missing"}}, kBadRequest);
    // Ids are refused rather than cut as the name is: two long ids with the same beginning would
    // become one.
    if (registration.deviceId.size() > kMostIdBytes || registration.socialId.size() > kMostIdBytes)
      return Reply(response, {{"error", fmt::format("uniqueId and socialId are at most {} bytes", kMostIdBytes)}},
                   kBadRequest);
    if (registration.picture.size() > MatchMaking::kMostPictureBytes)
      return Reply(response,
                   {{"error", fmt::format("imageString is at most {} bytes", MatchMaking::kMostPictureBytes)}},
                   kBadRequest);
    if (!registration.picture.empty() && !IsPictureText(registration.picture))
      return Reply(response, {{"error", "imageString is not a picture: a pixel format, '#' and Base64"}}, kBadRequest);
    // Asked after the checks above, so a malformed registration returns before it reaches the
    // allowance.
    if (const double wait = registrations.Wait(address); wait > 0) {
      // Rounded up, so that a wait of 0.2 s is told as 1 and not as 0, which would invite a retry
      // too early.
      const int seconds = static_cast<int>(std::ceil(wait));
      response.set_header("Retry-After", std::to_string(seconds));
      return Reply(response,
                   {{"error", fmt::format("too many registrations from this address: try again in {} s", seconds)}},
                   kTooManyRequests);
    }
    const int32_t id = rules.Register(registration, address);
    return Reply(response, {{"userId", std::to_string(id)}, {"publicIp", address}});
  }

  // A path listed here without a branch below would fall through to the plain success at the end;
  // one with a branch but not listed is answered 404.
  static const std::vector<std::string> kPaths = {"/GetJoinRequests",      "/GetServers",        "/JoinGame",
                                                  "/RespondToJoinRequest", "/ClearSentRequests", "/Logout"};
  if (std::ranges::find(kPaths, path) == kPaths.end())
    return Reply(response, {{"error", "no such request"}}, kNotFound);
  const std::optional<int32_t> caller = ParseUserId(Param(request, "userId"));
  const auto unknown = [&] { ReplyUnknown(response); };
  if (!caller) return unknown();

  // The lobby's every 2 s: the check of the caller and the reads at once.
  if (path == "/GetJoinRequests") return ReplyPolled(response, rules.Poll(*caller, address));
  if (!presence.SeenFrom(*caller, address)) return unknown();
  if (path == "/GetServers") {
    // Nothing after the equals sign: everybody; "-1": the caller has no friends, so nobody.
    std::optional<std::vector<std::string>> socialIds;
    // "5,,-1,7" gives the ids 5 and 7. "-1" alone leaves a list that is set but empty, which List
    // takes as nobody, unlike no list at all.
    if (const std::string friends = Param(request, "friendIds"); !friends.empty()) {
      socialIds.emplace();
      for (const std::string& id : Split(friends, ','))
        if (!id.empty() && id != "-1") socialIds->push_back(id);
    }
    // An explicit array, so that nobody found is written as [] and not as null.
    Json users = Json::array();
    for (const MatchMaking::Listed& user : rules.List(*caller, socialIds)) {
      users.push_back({{"userId", std::to_string(user.id)},
                       {"displayName", user.displayName},
                       {"imageString", user.picture},
                       {"socialId", user.socialId}});
    }
    return Reply(response, users);
  }
  if (path == "/JoinGame") {
    const std::optional<int32_t> host = ParseUserId(Param(request, "hostUserId"));
    // An unreadable host id never reaches Invite and gets the same answer as a refused invitation.
    return Reply(response, {{"success", host && rules.Invite(*caller, *host)}});
  }
  if (path == "/RespondToJoinRequest") {
    const std::optional<int32_t> client = ParseUserId(Param(request, "clientUserId"));
    const std::string status = Param(request, "acceptStatus");
    // Compared as text: "1" accepts, "2" refuses, and anything else, even "01", fails before the
    // rules are asked.
    if (!client || (status != "1" && status != "2")) return Reply(response, {{"success", false}, {"failCode", 2}});
    const MatchMaking::Answer answer = rules.Respond(*caller, *client, status == "1");
    if (answer == MatchMaking::Answer::Done) return Reply(response, {{"success", true}});
    // The enum's numbers go out as they are, Occupied as 1 and Failed as 2, so renumbering it
    // changes what the game reads.
    return Reply(response, {{"success", false}, {"failCode", static_cast<int>(answer)}});
  }
  if (path == "/ClearSentRequests") rules.ClearSent(*caller);
  if (path == "/Logout") rules.Logout(*caller);
  Reply(response, {{"success", true}});
}

void MatchMakingApi::AnswerPoll(const httplib::Request& request, asio::io_context& loop,
                                http::HttpServer::Answer answer) {
  const std::optional<int32_t> caller = ParseUserId(Param(request, "userId"));
  // Without a readable id or a reader, the ordinary path answers on this thread, including the
  // reply to an unknown caller.
  if (!caller || !beginPoll) {
    httplib::Response response;
    Answer("/GetJoinRequests", request, response);
    return answer(std::move(response), nullptr);
  }
  // The callback may run after this function has returned, so it holds the id and the answer
  // itself and nothing of the request; this object has to outlive it. The address goes as a view,
  // so a reader that needs it later must keep its own copy.
  beginPoll(loop, *caller, NormalAddress(request.remote_addr),
            [this, id = *caller, answer = std::move(answer)](MatchMaking::LaterRead later) {
              httplib::Response response;
              // Kept apart from a read that found no such caller: a store that did not answer
              // gives 500, not the 403 of an unknown user.
              if (!later.reached) {
                LogLimited(spdlog::level::err, "a poll failed: Redis did not answer it");
                response.status = kInternalError;
              } else {
                ReplyPolled(response, later.read ? std::optional(rules.Shown(id, *later.read)) : std::nullopt);
              }
              answer(std::move(response), nullptr);
            });
}

}  // namespace taviq::server
