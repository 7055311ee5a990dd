#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "server/store/score_store.h"

namespace taviq::server {

struct WebContestSettings {
  /// Shared with the game, which signs each score with it; a secret that is never logged.
  std::string salt;
  /// 1 coming soon, 2 closed, 3 open; what the game is told of the contest.
  int status = 3;
  /// Shown to the players in place of the high scores when not empty, such as the names of last month's winners.
  std::string winnerMessage;
};

/// The web contest's rules: scores signed with the shared salt, each e-mail's best of all time and of the day, ranks
/// and the top of both lists. Days are those of the server's clock, in UTC.
class WebContest {
 public:
  using Clock = std::function<std::time_t()>;
  static constexpr int kListed = 10;
  /// Runs of one innings of the contest's match, a hundred overs against the clock: more than it can ever hold.
  static constexpr int32_t kMostScore = 10'000;
  static constexpr size_t kMostNameBytes = 40;
  static constexpr size_t kMostEmailBytes = 254;

  enum class Verdict { Kept, WrongHash, BadScore, BadEmail };

  WebContest(ScoreStore& store, Clock clock, WebContestSettings settings);

  /// Checks that `hash` is the MD5 of name + score + salt, as the texts came, before it keeps anything. The hash
  /// binds neither the e-mail nor where the name ends, so a score is also refused when the game could not have
  /// written it (a sign, a leading zero, more than kMostScore). A better score under an e-mail takes its place there,
  /// whatever name held it.
  Verdict AddScore(const std::string& name, const std::string& score, const std::string& email,
                   const std::string& hash);
  /// The rank and the score of the e-mail's best; -1 and 0 for one with none.
  std::pair<int32_t, int32_t> Rank(const std::string& email, bool today);
  std::vector<WebScore> Top(bool today);
  /// The status, "#" and the winners' message.
  std::string Details() const;

  /// How a name is listed: without tabs or line breaks, trimmed, and cut to a whole character within the limit.
  static std::string ListedName(const std::string& name);

 private:
  ScoreDay Today() const;

  ScoreStore& store;
  Clock clock;
  WebContestSettings settings;
};

}  // namespace taviq::server
