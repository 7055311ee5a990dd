#pragma once

#include <optional>
#include <string>

#include "modes/challenges/challenge.h"

namespace taviq {

class Json;

/// A challenge that a friend sent inside a social app request, and the codec of the document that carries it.
struct MultiplayerRequest {
  static constexpr const char* ID = "id";
  static constexpr const char* FROM = "from";
  static constexpr const char* NAME = "name";
  static constexpr const char* DATA = "data";
  static constexpr const char* MSG = "message";
  static constexpr const char* CHALLENGE_TYPE = "challenge_type";
  static constexpr const char* TARGET_SCORE = "challenge_score";
  static constexpr const char* OVERS_LIMIT = "overs_limit";
  static constexpr const char* FOURS = "fours";
  static constexpr const char* SIXES = "sixes";
  static constexpr const char* BOUNDARIES = "boundaries";
  static constexpr const char* WICKETS = "wickets";

  /// The document: every value a text, in this order, with no spaces.
  static std::string ConvertToJSON(const std::string& type, int score, int overs, int fours, int sixes, int boundaries,
                                   int wickets);
  /// None without data, or when the data names no challenge type.
  static std::optional<MultiplayerRequest> Parse(const Json& request);
  /// A bowling challenge travels as "ConcedeScore", which is the game's `RestrictScore`.
  static ChallengeType ReadType(const std::string& text);

  std::string requestAndUserID;
  std::string requestID;
  std::string fromID;
  std::string fromName;
  std::string message;
  Challenge challenge;
};

}  // namespace taviq
