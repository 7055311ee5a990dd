/*
 * Maps a script path and its request parameters to a call on the contest's rules, then writes the
 * result as plain text. Paths are compared exactly, a match returns once its reply is set, and a
 * path that matches nothing ends at the 404. The rules are held by reference, so they must outlive
 * this object.
 */
#include "server/web_contest/web_contest_api.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include "server/log_limit.h"
#include "server/web_contest/web_contest.h"

namespace taviq::server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr const char* kText = "text/plain";

/// "rank LF score"
std::string RankReply(std::pair<int32_t, int32_t> rank) {
  // Rank 3 with 250 runs gives "3\n250"; an e-mail without a score gives "-1\n0".
  return std::to_string(rank.first) + "\n" + std::to_string(rank.second);
}

/// One line "name TAB score" per entry.
std::string ListReply(const std::vector<WebScore>& scores) {
  std::string text;
  // The tab can't be mistaken for part of a name, because `Top` passes names through `ListedName`,
  // which drops control characters. The last line ends in a line break too, and an empty list
  // gives an empty body.
  for (const WebScore& entry : scores) text += entry.name + "\t" + std::to_string(entry.score) + "\n";
  return text;
}

}  // namespace

WebContestApi::WebContestApi(WebContest& rules) : rules(rules) {}

void WebContestApi::Answer(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  // httplib gives an empty string for a parameter that was not sent, so a missing hash ends as
  // WrongHash.
  const auto field = [&request](const char* key) { return request.get_param_value(key); };
  if (path == "/AddScore.php") {
    switch (rules.AddScore(field("name"), field("score"), field("email"), field("hash"))) {
      case WebContest::Verdict::Kept:
        return response.set_content("OK", kText);
      case WebContest::Verdict::WrongHash:
        LogLimited(spdlog::level::info, "Web contest: refused a score whose hash does not match");
        response.status = kForbidden;
        return response.set_content("Refused: the hash does not match", kText);
      case WebContest::Verdict::BadScore:
        response.status = kBadRequest;
        // Also the reply to "0250", for its leading zero, and to "10001", which is over
        // `kMostScore`.
        return response.set_content("Refused: the score is not a whole number", kText);
      case WebContest::Verdict::BadEmail:
        response.status = kBadRequest;
        return response.set_content("Refused: the e-mail address is not one", kText);
    }
  }
  if (path == "/GetRank.php") return response.set_content(RankReply(rules.Rank(field("email"), false)), kText);
  if (path == "/GetDailyTopRank.php") return response.set_content(RankReply(rules.Rank(field("email"), true)), kText);
  if (path == "/TopScores.php") return response.set_content(ListReply(rules.Top(false)), kText);
  if (path == "/DailyTopScores.php") return response.set_content(ListReply(rules.Top(true)), kText);
  if (path == "/CricketDetails.php") return response.set_content(rules.Details(), kText);
  response.status = kNotFound;
  response.set_content("No such script", kText);
}

}  // namespace taviq::server
