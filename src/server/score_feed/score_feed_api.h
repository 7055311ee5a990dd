#pragma once

#include <string>

#include "engine/core/json.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server {

/// The outside world's cricket scores, canned: under "/scorefeed", "/api/matches", "/api/cricketScore",
/// "/api/fantasySummary", "/api/fantasySquad" (each with "unique_id") and "/api/playerStats" (with "pid"), every one
/// with the "apikey" that the settings hold. The answers come from one document of the content folders.
class ScoreFeedApi {
 public:
  static constexpr const char* kBase = "/scorefeed";
  static constexpr const char* kDocument = "scorefeed.json";

  /// `document`: {"matches": [...], "scores": {id: ...}, "summaries": {id: ...}, "squads": {id: ...},
  /// "players": {pid: ...}}.
  ScoreFeedApi(std::string apiKey, Json document);

  /// `path` is what follows the base. A wrong key is refused with 401, an unknown id with 404.
  void Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) const;

 private:
  std::string apiKey;
  Json document;
};

}  // namespace taviq::server
