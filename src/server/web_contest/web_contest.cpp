#include "server/web_contest/web_contest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "server/valid_text.h"

namespace taviq::server {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr const char* kNameless = "UNKN0WN PLAYER";

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsPlausibleEmail(const std::string& email) {
  const size_t at = email.find('@');
  return email.size() <= WebContest::kMostEmailBytes && at != std::string::npos && at > 0 && at + 1 < email.size() &&
         email.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace

WebContest::WebContest(ScoreStore& store, Clock clock, WebContestSettings settings)
    : store(store), clock(std::move(clock)), settings(std::move(settings)) {}

ScoreDay WebContest::Today() const {
  const int64_t now = clock();
  return now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay;
}

std::string WebContest::ListedName(const std::string& name) {
  const std::string listed = TidyText(name, kMostNameBytes);
  return listed.empty() ? kNameless : listed;
}

WebContest::Verdict WebContest::AddScore(const std::string& name, const std::string& score, const std::string& email,
                                         const std::string& hash) {
  if (Lowered(hash) != Md5Hex(name + score + settings.salt)) return Verdict::WrongHash;
  // The game writes a score in decimal, with no sign and no leading zero: "Rahul 9" with "9250" signs as "Rahul 99"
  // with "250" does, and only a score it could not make tells them apart.
  const bool isDecimal = score.find_first_not_of("0123456789") == std::string::npos && !score.empty() &&
                         score.size() <= 8 && (score == "0" || score.front() != '0');
  const std::optional<int> points = isDecimal ? ParseInt(score) : std::nullopt;
  if (!points || *points > kMostScore) return Verdict::BadScore;
  if (!IsPlausibleEmail(email)) return Verdict::BadEmail;
  const WebScore entry{.email = Lowered(email), .name = ListedName(name), .score = *points, .achievedAt = clock()};
  // Nothing proves whose an e-mail is, so no name holds one: its best is the best score sent with it, under the name
  // sent with that score. A name that came first would otherwise shut the owner out with a score of 0.
  store.Offer(entry, std::nullopt);
  store.Offer(entry, Today());
  return Verdict::Kept;
}

std::pair<int32_t, int32_t> WebContest::Rank(const std::string& email, bool today) {
  const ScoreDay day = today ? Today() : std::nullopt;
  const std::string key = Lowered(email);
  const std::optional<WebScore> best = store.Best(key, day);
  const std::optional<int32_t> rank = store.Rank(key, day);
  if (!best || !rank) return {-1, 0};
  return {*rank, best->score};
}

std::vector<WebScore> WebContest::Top(bool today) {
  std::vector<WebScore> top = store.Top(kListed, today ? Today() : std::nullopt);
  // Names kept before they were tidied on the way in are listed as they would be now.
  for (WebScore& score : top) score.name = ListedName(score.name);
  return top;
}

std::string WebContest::Details() const { return std::to_string(settings.status) + "#" + settings.winnerMessage; }

}  // namespace taviq::server
