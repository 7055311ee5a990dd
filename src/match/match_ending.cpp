/*
 * Decides how a match of the current mode is closed and which achievements its result earns.
 * CloseMatchOfMode hands special modes to CloseSpecialMode and a series to CloseSeries, and picks
 * the ending for the other modes itself. Where a mode is a ladder of challenges, the position in
 * it tells a finished challenge from a finished mode. A match played as a contest task can lead to
 * the task's own end screen instead of the usual one.
 */
#include "match/match_ending.h"

#include <algorithm>

#include "contests/challenge_friends_manager.h"
#include "contests/zorl_contest_manager.h"
#include "engine/core/ranges.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/current_challenge.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

using enum GameCompleteType;

constexpr int kFifty = 50;

UIScreenID ResultScreen() { return IsPlayingContestTask() ? UIScreenID::TaskEndScreen : UIScreenID::GameOver; }

// Does more than pick an ending: when the series is a challenge to a friend, the runs scored here
// are stored as the target of that challenge.
MatchEnding CloseSeries(const Challenge& challenge) {
  const SeriesModeManager& series = *SeriesModeManager::Instance();
  const bool isFriends = series.currentSeries.seriesName == SeriesName::ChallengeFriend;
  const bool isTask = series.currentSeries.seriesName == SeriesName::ContestTask;
  // A friend's challenge can be a series of its own or the type of a contest task, and both must
  // record the target. The task's type is looked at only when the series is a task.
  if (isFriends || (isTask && ZorlContestManager::Instance()->currentTask.type == ContestTaskType::ChallengeFriend)) {
    ChallengeFriendsManager::Instance()->currentChallenge.targetScore = challenge.challengeProgressTracker.runsScored;
  }
  if (isFriends) return {None, UIScreenID::ChallengeFriendGameOver};
  if (isTask) return {None, UIScreenID::TaskEndScreen};
  // The index counts from 0: in a series of 5, index 4 is the last, as 4 + 1 == 5.
  const bool isLast = series.SeriesModeCurrentIndex() + 1 == series.TotalSeriesChallanges();
  return {isLast ? SeriesModeCompleted : SeriesModeChallengeCompleted, UIScreenID::GameOver};
}

// Every ending from here has `interruptsPlay` set. The only empty answer is for a HitSixer match
// without a current challenge.
std::optional<MatchEnding> CloseSpecialMode() {
  if (IsPlayingContestTask()) {
    switch (ZorlContestManager::Instance()->currentTask.type) {
      case ContestTaskType::ChampionMode:
      case ContestTaskType::DonimatorMode:
        return MatchEnding{TimerModeComplete, UIScreenID::TaskEndScreen, true};
      case ContestTaskType::SuperSixesMode:
        return MatchEnding{SuperSixesChallengeCompleted, UIScreenID::TaskEndScreen, true};
      default:
        // Other task types get neither a completion type nor a screen, yet still count as
        // interrupting play.
        return MatchEnding{None, UIScreenID::NONE, true};
    }
  }
  // Outside contest tasks, each special mode except HitSixer closes as a completed timer mode.
  if (!IsMode(GameMode::HitSixer)) return MatchEnding{TimerModeComplete, UIScreenID::GameOver, true};
  const SuperSixesModeManager& ladder = *SuperSixesModeManager::Instance();
  if (!ladder.currentChallenge) return std::nullopt;
  const bool isLast = ladder.CurrentChallengeindex() + 1 == Count(ladder.superSixesChallenges);
  return MatchEnding{isLast ? SuperSixesCompleted : SuperSixesChallengeCompleted, UIScreenID::GameOver, true};
}

}  // namespace

std::optional<MatchEnding> CloseMatchOfMode() {
  // Special modes have to be taken out first, because the switch below has no case for them and
  // its default would close them as an exhibition match.
  if (IsSpecialMode()) return CloseSpecialMode();
  // Also protects the Series case below, which dereferences CurrentChallenge() without a check of
  // its own; this holds as long as Series counts as a scripted mode.
  if (IsScriptedMode() && !CurrentChallenge()) return std::nullopt;
  switch (CurrentMode()) {
    case GameMode::Challenge:
    case GameMode::MultiPlayerChallenge:
      if (!ChallengeManager::Instance()->currentChallenge) return std::nullopt;
      return MatchEnding{ChallengeCompleted, UIScreenID::GameOver};
    case GameMode::Story: {
      const StoryModeManager& story = *StoryModeManager::Instance();
      const bool isLast = story.StoryModeCurrentIndex() + 1 == Count(story.storyModeChallenges);
      return MatchEnding{isLast ? StoryModeCompleted : StoryModeChallengeCompleted, ResultScreen()};
    }
    case GameMode::Series:
      return CloseSeries(*CurrentChallenge());
    case GameMode::DailyChallenge:
      return MatchEnding{DailyChallengeCompleted, UIScreenID::GameOver, true};
    case GameMode::Tournament: {
      const TournamentStage stage = WorldCup::Instance()->currentState;
      // A tournament with no stage set is closed like one whose final has been played.
      const bool isLast = stage == TournamentStage::None || stage == TournamentStage::Finals;
      return MatchEnding{isLast ? TournamentComplete : TournamentMatchComplete, UIScreenID::GameOver};
    }
    case GameMode::TestMatch:
      return MatchEnding{TestMatchComplete, ResultScreen()};
    case GameMode::MultiPlayer:
      return MatchEnding{MultiplayerModeCompleted, ResultScreen()};
    default:
      return MatchEnding{ExhibitionMatchComplete, ResultScreen()};
  }
}

std::vector<AchievementNames> ResultAchievements(const MatchCompletedEvent& result) {
  std::vector<AchievementNames> earned;
  // A tie or a draw names the user's side as the winner too, but without a margin.
  const bool isWin = result.winningTeam == GameManager::Instance()->teamA && result.winnerScore > result.looserScore;
  // Needs a real win as well as a winner's wicket count of 0.
  if (isWin && result.winnerWicketsCount == 0) earned.push_back(AchievementNames::Rock_solid);

  const SessionManager& sessions = *SessionManager::Instance();
  // Strictly more than fifty: a player on exactly 50 does not count, one on 51 does.
  const auto isPastFifty = [](const PlayerSession& player) { return player.runsScored > kFifty; };
  // Independent of who won, but the user's side must be the one batting when this is called,
  // because only the batting side's players are counted. Scores of 51 and 72 earn it; 51 and 50 do
  // not.
  if (sessions.IsUserSideBatting() && !IsMode(GameMode::Story) &&
      std::ranges::count_if(sessions.BattingSide()->playerSessions, isPastFifty) >= 2) {
    earned.push_back(AchievementNames::Two_is_better_than_one);
  }
  return earned;
}

}  // namespace taviq
