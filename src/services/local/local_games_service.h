#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What stands where a platform's games service would: one profile on this device, kept in the preference store.
namespace taviq::local_games {

inline constexpr const char* kAchievementsResource = "JSONData/Achievements";
inline constexpr const char* kLeaderboardsResource = "JSONData/LeaderboardIds";
inline constexpr const char* kAchievementsScreen = "Games/Achievements";
inline constexpr const char* kLeaderboardsScreen = "Games/Leaderboards";

/// An achievement or a leaderboard.
struct Entry {
  std::string title;
  std::string name;  ///< The game's enumerator.
  std::string id;    ///< The service's own.
  std::string description;
  std::string icon;
  int steps = 1;  ///< That complete an achievement.
};

/// The first three members of each record are read by position. A record that is short or repeats a name is skipped.
std::vector<Entry> ParseEntries(std::string_view document);
std::vector<Entry> LoadEntries(const char* resource);

/// A silent attempt succeeds only for a player who signed in before and has not signed out.
bool Authenticate(bool silently);
void SignOut();
bool IsAuthenticated();
/// Makes every attempt to sign in fail, as when the player declines.
void SetDeclines(bool declines);

std::string UserId();
std::string DisplayName();

void Unlock(const std::string& achievementId);
void Increment(const std::string& achievementId, int steps);
int StepsDone(const Entry& achievement);

/// Only a player's best is kept.
void ReportScore(const std::string& leaderboardId, int64_t score);
std::optional<int64_t> BestScore(const std::string& leaderboardId);

}  // namespace taviq::local_games
