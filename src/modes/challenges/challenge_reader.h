#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "modes/challenges/challenge.h"

// The JSON form of challenges. A missing number reads as 0, which is a live condition: a record writes -1 for "none".
namespace taviq {

/// Nothing for a record whose situation, star conditions or batting order do not read. Of the series only the league
/// has dates and rewards of its own.
std::optional<Challenge> ReadChallenge(const Json& record, ChallengeKind kind, bool isLeague = false);
/// The records of an array that read; the others are logged and skipped.
std::vector<Challenge> ReadChallengeList(const Json& document, ChallengeKind kind, bool isLeague = false);

/// 0 unless the value is a whole number.
int ReadWholeNumber(const Json& value);
ChallengeType ReadChallengeType(std::string_view text);
StoryModeNations ReadStoryModeNation(std::string_view text);
/// From a text such as "TS-150,W-4,O-30,PS-60,RS-12,ML-40".
std::optional<MatchData> ReadMatchData(std::string_view text);
/// From a text such as "S-45,OL-4".
std::optional<ChallengeConditions> ReadStarConditions(std::string_view text);

}  // namespace taviq
