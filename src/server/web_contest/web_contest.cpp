#include "server/web_contest/web_contest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/digest.h"
#include "engine/core/text.h"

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
  std::string listed;
  for (const char c : name)
    if (c != '\t' && c != '\n' && c != '\r') listed += c;
  listed = Trim(listed);
  if (listed.size() > kMostNameBytes) {
    size_t end = kMostNameBytes;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(listed[end]) & 0xc0) == 0x80) --end;
    listed = Trim(listed.substr(0, end));
  }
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
  // Anyone's signed score may be sent with any e-mail: one that holds another name's best keeps it.
  if (const std::optional<WebScore> best = store.Best(entry.email, std::nullopt); best && best->name != entry.name)
    return Verdict::AnothersEmail;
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

std::vector<WebScore> WebContest::Top(bool today) { return store.Top(kListed, today ? Today() : std::nullopt); }

std::string WebContest::Details() const { return std::to_string(settings.status) + "#" + settings.winnerMessage; }

}  // namespace taviq::server
