/*
 * Keeps one player's profile in preferences: a sign-in mark, a step count for each achievement and
 * a best score for each leaderboard. Entries come from JSON text, and their ids form the keys
 * under which progress is stored. The functions that write progress do not look at the sign-in
 * mark, so a caller that wants signed-out reports dropped must check it first.
 */
#include "services/local/local_games_service.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace taviq::local_games {
namespace {

constexpr const char* kSignedInKey = "Games/SignedIn";
/// More steps than any achievement has.
constexpr int kUnlocked = 1'000'000;

bool declinesSignIn = false;

std::string StepsKey(const std::string& id) { return "Games/Steps/" + id; }
std::string ScoreKey(const std::string& id) { return "Games/Score/" + id; }

}  // namespace

std::vector<Entry> ParseEntries(std::string_view document) {
  std::vector<Entry> entries;
  for (const Json& record : Json::Parse(document).Items()) {
    // At least one step, so that an entry with a total of 0 is not complete from the start.
    Entry entry{record[0].String(),      record[1].String(),
                record[2].String(),      record["Description"].String(),
                record["Icon"].String(), std::max(record["Steps"].Int(), 1)};
    // Of several records with one name, the first is kept.
    if (record.Size() < 3 || std::ranges::count(entries, entry.name, &Entry::name) > 0) {
      log::Warn("Skipped a short or repeated games-service record: {}", record.Dump());
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<Entry> LoadEntries(const char* resource) { return ParseEntries(resources::Text(resource).value_or("")); }

bool Authenticate(bool silently) {
  if (!silently && !declinesSignIn) prefs::SetInt(kSignedInKey, 1);
  return IsAuthenticated();
}

void SignOut() { prefs::Delete(kSignedInKey); }
// The key's presence is what counts, not its value, which is why signing out deletes it.
bool IsAuthenticated() { return prefs::Has(kSignedInKey); }
void SetDeclines(bool declines) { declinesSignIn = declines; }

std::string UserId() { return "local"; }
// Each installation a name of its own, so that two on one server can tell each other apart.
std::string DisplayName() { return "Player " + ToUpper(application::DeviceId().substr(0, 4)); }

// Needs no knowledge of the achievement's total, because `StepsDone` cuts the count down to it:
// with 10 steps, 1,000,000 reads as 10.
void Unlock(const std::string& achievementId) { prefs::SetInt(StepsKey(achievementId), kUnlocked); }

void Increment(const std::string& achievementId, int steps) {
  const std::string key = StepsKey(achievementId);
  // Clamped before adding, so that repeated calls cannot run up to an overflow: 1,000,005 goes
  // back to 1,000,000 before the next 5 are added.
  prefs::SetInt(key, std::clamp(prefs::GetInt(key), 0, kUnlocked) + steps);
}

int StepsDone(const Entry& achievement) {
  return std::clamp(prefs::GetInt(StepsKey(achievement.id)), 0, achievement.steps);
}

void ReportScore(const std::string& leaderboardId, int64_t score) {
  // With 120 stored, a report of 90 writes 120 again. Without a stored score the new one is
  // compared with itself and kept, even if negative.
  prefs::SetString(ScoreKey(leaderboardId), std::to_string(std::max(score, BestScore(leaderboardId).value_or(score))));
}

std::optional<int64_t> BestScore(const std::string& leaderboardId) {
  return ParseInt64(prefs::GetString(ScoreKey(leaderboardId)));
}

}  // namespace taviq::local_games
