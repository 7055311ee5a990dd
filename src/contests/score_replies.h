#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The plain-text replies of the web contest's scripts, and the signature of a score.
namespace taviq {

/// What the contest details tell; on the wire 1 is coming soon, 2 closed and 3 open.
enum class WebContestStatus { NONE, COMINGSOON, AVAILABLE, CLOSED, LOADING };

struct ScoreListEntry {
  int rank = 0;  ///< From 1.
  std::string username;
  int score = 0;
};

struct RankReply {
  int rank = -1;
  int score = -1;
};

struct DetailsReply {
  WebContestStatus status = WebContestStatus::NONE;
  std::optional<std::string> winnerMessage;  ///< Only when the reply has a second piece.
};

/// Line 1 the rank, line 2 the score; nothing when either is missing or not a whole number.
std::optional<RankReply> ParseRankReply(std::string_view text);
/// Cut at every line feed and tab, empty pieces dropped: name, score, name, score... A last name without a score is
/// dropped; a score that is not a whole number makes the whole reply malformed.
std::optional<std::vector<ScoreListEntry>> ParseScoreList(std::string_view text);
/// Cut at every "#": the status code, then the winners' message. A code that is not a number is malformed; an unknown
/// one is `NONE`.
std::optional<DetailsReply> ParseDetailsReply(std::string_view text);

/// The signature of a submission: the MD5 of name + decimal score + salt, in lower-case hex.
std::string SignScore(const std::string& name, int score, const std::string& salt);

}  // namespace taviq
