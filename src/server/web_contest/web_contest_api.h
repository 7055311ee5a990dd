#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server {

class WebContest;

/// The web contest's scripts as the game calls them, below "/taviq/Contest": "/AddScore.php" (name, score, email,
/// hash), "/GetRank.php" and "/GetDailyTopRank.php" (email), "/TopScores.php", "/DailyTopScores.php" and
/// "/CricketDetails.php", each answered in plain text.
class WebContestApi {
 public:
  static constexpr const char* kBase = "/taviq/Contest";

  explicit WebContestApi(WebContest& rules);

  /// `path` is what follows the base.
  void Answer(const std::string& path, const httplib::Request& request, httplib::Response& response);

 private:
  WebContest& rules;
};

}  // namespace taviq::server
