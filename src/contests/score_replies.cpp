/*
 * Turns plain-text replies into typed results and computes the digest that signs a score. The
 * parsers keep no state and return nothing when a number they need cannot be read.
 */
#include "contests/score_replies.h"

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace taviq {

std::optional<RankReply> ParseRankReply(std::string_view text) {
  // "12\n3400" gives rank 12 and score 3400; further lines are ignored.
  const std::vector<std::string> lines = Split(text, '\n');
  if (lines.size() < 2) return std::nullopt;
  const std::optional<int> rank = ParseInt(lines[0]);
  const std::optional<int> score = ParseInt(lines[1]);
  if (!rank || !score) return std::nullopt;
  return RankReply{*rank, *score};
}

std::optional<std::vector<ScoreListEntry>> ParseScoreList(std::string_view text) {
  std::vector<std::string> pieces;
  for (const std::string& line : SplitNonEmpty(text, '\n'))
    for (std::string& piece : SplitNonEmpty(line, '\t')) pieces.push_back(std::move(piece));
  std::vector<ScoreListEntry> entries;
  // Names and scores alternate in `pieces`, and a last name without a score is left out. The rank
  // is the position: "Ann\t50\nBob\t40" puts Bob at 2. One unreadable score rejects the whole
  // list, while empty text gives an empty list.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const std::optional<int> score = ParseInt(pieces[i + 1]);
    if (!score) return std::nullopt;
    entries.push_back({static_cast<int>(entries.size()) + 1, pieces[i], *score});
  }
  return entries;
}

std::optional<DetailsReply> ParseDetailsReply(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '#');
  const std::optional<int> code = ParseInt(pieces.front());
  if (!code) return std::nullopt;
  // "2#Ann won" gives `CLOSED` with the message "Ann won". A code outside 1 to 3 keeps the default
  // status.
  DetailsReply reply;
  // The wire's 2 and 3 are the reverse of the enumeration's.
  if (*code == 1) reply.status = WebContestStatus::COMINGSOON;
  if (*code == 2) reply.status = WebContestStatus::CLOSED;
  if (*code == 3) reply.status = WebContestStatus::AVAILABLE;
  if (pieces.size() > 1) reply.winnerMessage = pieces[1];
  return reply;
}

std::string SignScore(const std::string& name, int score, const std::string& salt) {
  // The parts are joined without separators in this order, which whoever checks the digest has to
  // repeat exactly.
  return Md5Hex(name + std::to_string(score) + salt);
}

}  // namespace taviq
