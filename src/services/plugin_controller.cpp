/*
 * Turns the game's enumerators into service ids, by looking up their names in the trackers'
 * tables, and hands the id on with the progress or score. Nothing is reported while a session
 * plays itself.
 */
#include "services/plugin_controller.h"

#include "match/session_manager.h"
#include "services/trackers.h"

namespace taviq {
namespace {

bool IsInningsPlayingItself() {
  const SessionManager* sessions = SessionManager::Instance();
  // Without a session manager, reports go through.
  return sessions && sessions->isAutoSessionInProgress;
}

}  // namespace

void PluginController::CallAchivementID(AchievementNames achievement, bool incremental) {
  AchievementTracker* tracker = AchievementTracker::Instance();
  if (!tracker || IsInningsPlayingItself()) return;
  // A name missing from the table is ignored, and `find` adds no empty entry for it.
  if (const auto id = tracker->achievemnts.find(EnumName(achievement)); id != tracker->achievemnts.end())
    tracker->TrackAchievement(id->second, incremental);
}

void PluginController::CallLeaderBoardID(LeaderboardNames leaderboard, int score) {
  LeaderboardTracker* tracker = LeaderboardTracker::Instance();
  if (!tracker || IsInningsPlayingItself()) return;
  if (const auto id = tracker->leaderboards.find(EnumName(leaderboard)); id != tracker->leaderboards.end())
    tracker->TrackLeaderBoard(id->second, score);
}

}  // namespace taviq
