/*
 * Answers cricket score requests from one JSON document held in memory: the key is checked first,
 * then the path chooses a table and the query parameter that names an entry in it.
 */
#include "server/score_feed/score_feed_api.h"

#include <httplib.h>

namespace taviq::server {
namespace {

constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;
constexpr const char* kJson = "application/json";

// The reason is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
void Refuse(httplib::Response& response, int status, const char* why) {
  response.status = status;
  response.set_content(std::string(R"({"error":")") + why + "\"}", kJson);
}

}  // namespace

ScoreFeedApi::ScoreFeedApi(std::string key, Json canned) : apiKey(std::move(key)), document(std::move(canned)) {}

void ScoreFeedApi::Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) const {
  // Compared, never written anywhere: the key is a secret of the settings.
  if (apiKey.empty() || request.get_param_value("apikey") != apiKey) return Refuse(response, kUnauthorised, "bad key");
  // With the path "/api/playerStats" and pid=7 this looks up "7" in "players"; an entry that tests
  // false becomes a 404.
  const auto byId = [&](const char* table, const char* key) {
    const Json found = document[table][request.get_param_value(key)];
    if (!found) return Refuse(response, kNotFound, "no such id");
    response.set_content(found.Dump(), kJson);
  };
  if (path == "/api/matches") {
    // The matches go out whole, wrapped in an object; the other answers are the entry itself.
    return response.set_content("{\"matches\":" + document["matches"].Dump() + "}", kJson);
  }
  if (path == "/api/cricketScore") return byId("scores", "unique_id");
  if (path == "/api/fantasySummary") return byId("summaries", "unique_id");
  if (path == "/api/fantasySquad") return byId("squads", "unique_id");
  if (path == "/api/playerStats") return byId("players", "pid");
  Refuse(response, kNotFound, "no such request");
}

}  // namespace taviq::server
