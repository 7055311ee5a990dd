/*
 * Fills each tracker's map of ids when it is created, then passes on reports only for ids found
 * there, as OmbrelGames routines that the tracker starts. Until OnCreate fills the map, each
 * report is dropped.
 */
#include "services/trackers.h"

#include <algorithm>

#include "services/local/local_games_service.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using IdsByName = std::map<std::string, std::string>;

IdsByName LoadIds(const char* resource) {
  IdsByName ids;
  // If two entries share a name, the later one's id replaces the earlier.
  for (const local_games::Entry& entry : local_games::LoadEntries(resource)) ids[entry.name] = entry.id;
  return ids;
}

// The maps are keyed by name, so an id is found by scanning the values.
bool Lists(const IdsByName& ids, const std::string& id) {
  return std::ranges::count(ids, id, &IdsByName::value_type::second) > 0;
}

}  // namespace

void AchievementTracker::OnCreate() {
  achievemnts = LoadIds(local_games::kAchievementsResource);
  SetDoNotDestroyOnLoad(true);
  if (!AchivementsInitialized())
    log::Error("Achievement data could not get initilized for some reasons, hence Achievements cannot be tracked...");
}

void AchievementTracker::TrackAchievement(const std::string& id, bool isIncremental) {
  if (!Lists(achievemnts, id)) return;
  // An empty id gets this far only if the map itself holds one.
  if (id.empty()) return log::Error("An achievement has no id");
  OmbrelGames* games = OmbrelGames::Instance();
  if (!games) return log::Warn("There is no games service to report an achievement to");
  StartRoutine(isIncremental ? games->IncrementAchievement(id) : games->UnlockAchievement(id));
}

void LeaderboardTracker::OnCreate() {
  leaderboards = LoadIds(local_games::kLeaderboardsResource);
  SetDoNotDestroyOnLoad(true);
}

void LeaderboardTracker::TrackLeaderBoard(const std::string& id, int score) {
  // Unlike an achievement, a score is dropped without a log when there is no service.
  if (OmbrelGames* games = OmbrelGames::Instance(); games && Lists(leaderboards, id))
    StartRoutine(games->PostToLeaderBoards(id, score));
}

}  // namespace taviq
