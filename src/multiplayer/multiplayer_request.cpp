/*
 * Writes a challenge as a flat JSON document and reads it back out of an app request.
 * ConvertToJSON and Parse share the key names, so a key changed for one side alone would lose its
 * value on the other. Parse first takes the sender and the ids from the request itself, then opens
 * the document held as text in its data.
 */
#include "multiplayer/multiplayer_request.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {

std::string MultiplayerRequest::ConvertToJSON(const std::string& type, int score, int overs, int fours, int sixes,
                                              int boundaries, int wickets) {
  // An ordered document keeps the keys as they are inserted; the plain nlohmann type would sort
  // them by name.
  nlohmann::ordered_json document;
  document[CHALLENGE_TYPE] = type;
  document[TARGET_SCORE] = std::to_string(score);
  document[OVERS_LIMIT] = std::to_string(overs);
  document[FOURS] = std::to_string(fours);
  document[SIXES] = std::to_string(sixes);
  document[BOUNDARIES] = std::to_string(boundaries);
  document[WICKETS] = std::to_string(wickets);
  const std::string text = document.dump();
  log::Debug("Challenge document: {}", text);
  return text;
}

// Only the bowling name differs from the game's own; other texts go to the common reader.
ChallengeType MultiplayerRequest::ReadType(const std::string& text) {
  if (text == "ConcedeScore") return ChallengeType::RestrictScore;
  return ReadChallengeType(text);
}

std::optional<MultiplayerRequest> MultiplayerRequest::Parse(const Json& request) {
  MultiplayerRequest record;
  record.requestAndUserID = Replace(request[ID].String(), "\"", "");
  // The part before the first underscore: "12_34" gives "12".
  record.requestID = Split(record.requestAndUserID, '_').front();
  record.fromID = Replace(request[FROM][ID].String(), "\"", "");
  record.fromName = request[FROM][NAME].String();
  record.message = request[MSG].String();
  const std::string data = request[DATA].String();
  if (data.empty()) return std::nullopt;
  const Json challenge = Json::Parse(data);
  const std::string type = challenge[CHALLENGE_TYPE].String();
  if (type.empty()) return std::nullopt;
  // Figures travel as texts, so "21" becomes 21. One that is no number counts as 0 and does not
  // cost the whole request.
  const auto number = [&](const char* key) { return ParseInt(challenge[key].String()).value_or(0); };
  record.challenge.challengeType = ReadType(type);
  record.challenge.description = record.message;
  ChallengeConditions& goal = record.challenge.primaryConditions;
  goal.targetScore = number(TARGET_SCORE);
  goal.oversLimit = number(OVERS_LIMIT);
  goal.fours = number(FOURS);
  goal.sixes = number(SIXES);
  goal.boundaries = number(BOUNDARIES);
  goal.wickets = number(WICKETS);
  return record;
}

}  // namespace taviq
