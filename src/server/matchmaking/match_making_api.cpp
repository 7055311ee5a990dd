#include "server/matchmaking/match_making_api.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "server/matchmaking/match_making.h"
#include "server/presence/presence.h"

namespace taviq::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

void Reply(httplib::Response& response, const Json& body, int status = 200) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

/// The game's queries join their pairs with "&&"; the empty pair between the ampersands stands for nothing.
std::string Param(const httplib::Request& request, const char* name) {
  return request.has_param(name) ? request.get_param_value(name) : "";
}

Json Entry(const MatchMaking::InvitationEntry& entry) {
  return {{"userId", std::to_string(entry.otherId)},
          {"displayName", entry.displayName},
          {"publicIp", entry.publicIp},
          {"privateIp", entry.privateIp},
          {"portNum", entry.port},
          {"acceptStatus", static_cast<int>(entry.status)}};
}

}  // namespace

MatchMakingApi::MatchMakingApi(MatchMaking& rules, Presence& presence) : rules(rules), presence(presence) {}

void MatchMakingApi::Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  const std::string address = NormalAddress(request.remote_addr);
  if (path == "/RegisterUser") {
    MatchMaking::Registration registration;
    registration.deviceId = Param(request, "uniqueId");
    registration.displayName = Param(request, "displayName");
    registration.socialId = Param(request, "socialId");
    registration.picture = Param(request, "imageString");
    registration.privateIp = Param(request, "privateIp");
    registration.port = ParseInt(Param(request, "portNum")).value_or(8080);
    if (registration.deviceId.empty()) return Reply(response, {{"error", "uniqueId is missing"}}, kBadRequest);
    const int32_t id = rules.Register(registration, address);
    return Reply(response, {{"userId", std::to_string(id)}, {"publicIp", address}});
  }

  static const std::vector<std::string> kPaths = {"/GetJoinRequests",      "/GetServers",        "/JoinGame",
                                                  "/RespondToJoinRequest", "/ClearSentRequests", "/Logout"};
  if (std::ranges::find(kPaths, path) == kPaths.end())
    return Reply(response, {{"error", "no such request"}}, kNotFound);
  const std::optional<int32_t> caller = ParseUserId(Param(request, "userId"));
  if (!caller || !presence.IsIssuedTo(*caller, address))
    return Reply(response, {{"success", false}, {"failCode", 2}, {"error", "unknown user"}}, kForbidden);
  presence.Seen(*caller);

  if (path == "/GetJoinRequests") {
    const MatchMaking::Invitations invitations = rules.InvitationsOf(*caller);
    Json received = Json::array(), sent = Json::array();
    for (const auto& entry : invitations.received) received.push_back(Entry(entry));
    for (const auto& entry : invitations.sent) sent.push_back(Entry(entry));
    return Reply(response, {{"received", received}, {"sent", sent}});
  }
  if (path == "/GetServers") {
    // Nothing after the equals sign: everybody; "-1": the caller has no friends, so nobody.
    std::optional<std::vector<std::string>> socialIds;
    if (const std::string friends = Param(request, "friendIds"); !friends.empty()) {
      socialIds.emplace();
      for (const std::string& id : Split(friends, ','))
        if (!id.empty() && id != "-1") socialIds->push_back(id);
    }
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
    return Reply(response, {{"success", host && rules.Invite(*caller, *host)}});
  }
  if (path == "/RespondToJoinRequest") {
    const std::optional<int32_t> client = ParseUserId(Param(request, "clientUserId"));
    const std::string status = Param(request, "acceptStatus");
    if (!client || (status != "1" && status != "2")) return Reply(response, {{"success", false}, {"failCode", 2}});
    const MatchMaking::Answer answer = rules.Respond(*caller, *client, status == "1");
    if (answer == MatchMaking::Answer::Done) return Reply(response, {{"success", true}});
    return Reply(response, {{"success", false}, {"failCode", static_cast<int>(answer)}});
  }
  if (path == "/ClearSentRequests") rules.ClearSent(*caller);
  if (path == "/Logout") rules.Logout(*caller);
  Reply(response, {{"success", true}});
}

}  // namespace taviq::server
