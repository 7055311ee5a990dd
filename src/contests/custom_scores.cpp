/*
 * Runs the web contest's requests as routines that build a URL, wait for the reply, parse it and
 * store the result in the component's fields. An accepted score upload starts both rank requests,
 * while the top lists are fetched on their own and report through a callback. A list takes the
 * player's own row from the last known rank, so that rank has to be in before the list's reply is
 * read. Several requests may be in flight at once, and where they write the same field the last to
 * finish wins.
 */
#include "contests/custom_scores.h"

#include "data/save_manager.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/game_manager.h"
#include "framework/online_links.h"

namespace taviq {
namespace {

// Only the value is escaped, so the key has to be fit for a URL as it stands. The caller adds the
// "&" between pairs.
std::string Query(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + http::EscapePart(value);
}

}  // namespace

CustomScores::CustomScores() {
  const std::string root = WebContestRoot();
  AddScoreURL = root + "AddScore.php?";
  RankURL = root + "GetRank.php?";
  dailyURL = root + "GetDailyTopRank.php?";
  TopScoresURL = root + "TopScores.php";
  Top10ScoresURL = root + "DailyTopScores.php";
  infoURL = root + "CricketDetails.php?";
  privateKey = WebContestSalt();
}

std::string CustomScores::Username() { return SaveManager::GetString(kUserNameKey); }

// The address is stored under the prefix joined with the current user name, so a change of name
// also changes which address is read.
std::string CustomScores::Email() { return SaveManager::GetString(kEmailKey + Username()); }

void CustomScores::OnCreate() {
  if (!GameManager::Instance()->isFirstTimeMenuLoaded) StartRoutine(GetContestDetails(emailId));
}

void CustomScores::OnEnable() {
  users.clear();
  dailyUsers.clear();
}

std::string CustomScores::Md5Sum(const std::string& text) const { return Md5Hex(text); }

void CustomScores::SubmitScore(int newScore, std::string user, std::string email) {
  // The score and name are kept because `FillList` later builds the player's own row from them.
  // From the next line on `user` may be moved from, so the upload reads `username`.
  highscore = newScore;
  username = user.empty() ? kNameless : std::move(user);
  emailId = std::move(email);
  status = eStatus::STARTED;
  StartRoutine(AddScore(username, newScore, emailId));
}

// The parameters are taken by value because the routine outlives the call that starts it, and a
// later submission may change the members meanwhile.
Routine CustomScores::AddScore(std::string name, int points, std::string email) {
  // Signs the name before escaping and the same points that the query carries: "Sam" with 120
  // signs "Sam120" followed by the salt.
  const std::string hash = SignScore(name, points, privateKey);
  const http::Request request =
      http::Get(AddScoreURL + Query("name", name) + "&" + Query("score", std::to_string(points)) + "&" +
                Query("email", email) + "&" + Query("hash", hash));
  co_await request.Finished();
  if (!request.Ok()) {
    log::Warn("The web contest did not take the score: {}", request.Arrived() ? request.Body() : request.Error());
    status = eStatus::FAILED;
    co_return;
  }
  // Asked only after the upload is accepted, so that the ranks can take the new score into
  // account.
  StartRoutine(GrabRank(email));
  StartRoutine(GrabDailyRank(email));
}

Routine CustomScores::GrabRank(std::string email) {
  // Cleared before the request, so both read -1 while it is pending and after it fails.
  rank = -1;
  score = -1;
  const http::Request request = http::Get(RankURL + Query("email", email));
  co_await request.Finished();
  const std::optional<RankReply> reply = request.Ok() ? ParseRankReply(request.Body()) : std::nullopt;
  if (!reply) {
    log::Warn("The web contest's rank did not arrive: {}", request.Ok() ? "malformed" : request.Error());
    status = eStatus::FAILED;
    co_return;
  }
  rank = reply->rank;
  score = reply->score;
}

Routine CustomScores::GrabDailyRank(std::string email) {
  // Only the daily rank is cleared here; `rank` and `score` keep their old values until a good
  // reply replaces them.
  dailyRank = -1;
  const http::Request request = http::Get(dailyURL + Query("email", email));
  co_await request.Finished();
  const std::optional<RankReply> reply = request.Ok() ? ParseRankReply(request.Body()) : std::nullopt;
  if (!reply) {
    log::Warn("The web contest's daily rank did not arrive: {}", request.Ok() ? "malformed" : request.Error());
    status = eStatus::FAILED;
    co_return;
  }
  dailyRank = reply->rank;
  rank = reply->rank;
  score = reply->score;
}

bool CustomScores::FillList(std::vector<UserDetails>& list, const std::string& reply, int playerRank) const {
  // Parsed into a temporary first, so a malformed reply leaves `list` untouched.
  std::optional<std::vector<UserDetails>> entries = ParseScoreList(reply);
  if (!entries) return false;
  list = std::move(*entries);
  // With ten places listed, rank 11 adds a row, while rank 10 or an unknown rank of -1 adds none.
  if (playerRank > kListed) list.push_back({playerRank, username, highscore});
  return true;
}

void CustomScores::GetAllTimeScore(Callback onFetched) {
  // Setting one callback clears the other, so a daily fetch still under way ends without telling
  // its caller.
  _onSuccessEvent = std::move(onFetched);
  _onDailyEvent = {};
  StartRoutine(GetTopScores());
}

void CustomScores::GetDailyTimeScore(Callback onFetched) {
  _onSuccessEvent = {};
  _onDailyEvent = std::move(onFetched);
  StartRoutine(GetDailyTopScores());
}

Routine CustomScores::GetTopScores() {
  users.clear();
  const http::Request request = http::Get(TopScoresURL);
  co_await request.Finished();
  // `rank` is read after the wait, so a rank that arrived in the meantime is the one used.
  const bool filled = request.Ok() && FillList(users, request.Body(), rank);
  if (!filled)
    log::Warn("The web contest's top scores did not arrive: {}", request.Ok() ? "malformed" : request.Error());
  status = filled ? eStatus::SUCCESS : eStatus::FAILED;
  // Called on failure too, once the list and `status` are settled, so the callback can read both.
  if (_onSuccessEvent) _onSuccessEvent(filled);
}

Routine CustomScores::GetDailyTopScores() {
  dailyUsers.clear();
  const http::Request request = http::Get(Top10ScoresURL);
  co_await request.Finished();
  const bool filled = request.Ok() && FillList(dailyUsers, request.Body(), dailyRank);
  if (!filled)
    log::Warn("The web contest's daily scores did not arrive: {}", request.Ok() ? "malformed" : request.Error());
  status = filled ? eStatus::SUCCESS : eStatus::FAILED;
  if (_onDailyEvent) _onDailyEvent(filled);
}

void CustomScores::GetPlayerWeeklyScore() { StartRoutine(GrabRank(Email())); }
void CustomScores::GetPlayerDailyScore() { StartRoutine(GrabDailyRank(Email())); }
void CustomScores::GetContestInfo() { StartRoutine(GetContestDetails(emailId)); }

// Stops no request: a pending fetch still fills its list and sets `status`, but calls nobody.
void CustomScores::ResetCallbacks() {
  _onSuccessEvent = {};
  _onDailyEvent = {};
}

Routine CustomScores::GetContestDetails(std::string email) {
  currentStatus = ContestStatus::LOADING;
  const http::Request request = http::Get(infoURL + Query("email", email));
  co_await request.Finished();
  const std::optional<DetailsReply> reply = request.Ok() ? ParseDetailsReply(request.Body()) : std::nullopt;
  if (!reply) {
    log::Warn("The web contest's details did not arrive: {}", request.Ok() ? "malformed" : request.Error());
    currentStatus = ContestStatus::NONE;
    status = eStatus::FAILED;
    co_return;
  }
  currentStatus = reply->status;
  // A reply without a message keeps the earlier one.
  if (reply->winnerMessage) winnerMessage = *reply->winnerMessage;
}

}  // namespace taviq
