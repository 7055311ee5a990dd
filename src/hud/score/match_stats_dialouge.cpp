/*
 * Picks a random fact about the innings, shows it for a few seconds and closes it again. The
 * routine id in `display` is the only state: it tells whether a fact is up, and closing early
 * stops that routine before it clears the text.
 */
#include "hud/score/match_stats_dialouge.h"

#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "hud/rules/match_facts.h"
#include "match/session_manager.h"

namespace taviq {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kClosingSeconds = 0.5f;

bool TellsFacts(const GameManager& game) {
  constexpr GameMode kScripted[] = {GameMode::Story, GameMode::Series, GameMode::DailyChallenge};
  return !game.IsSpecialMode() && !Includes(kScripted, game.gameMode);
}

}  // namespace

MatchStatsDialouge* MatchStatsDialouge::Instance() { return SceneInstance<MatchStatsDialouge>(Inactive::Include); }

void MatchStatsDialouge::ShowRandomMatchInfo(bool val) {
  // While a fact is up, a further true changes nothing, so the fact keeps its full time; false
  // closes it at once.
  if (IsRoutineRunning(display)) {
    if (!val) Close();
    return;
  }
  const GameManager& game = *GameManager::Instance();
  if (!val || !TellsFacts(game)) return;

  const SessionManager& session = *SessionManager::Instance();
  const InningsPosition innings{EnumName(session.GetCurrentBattingTeam()), session.GetCurrentBattingTeamScore(),
                                session.GetNumberOfBallsBowled(), game.numberOfOvers, game.tartgetScore.value_or(0)};
  // A fact needs at least one run, one ball bowled and one ball to come, so nothing shows before
  // the first run or after the last ball.
  if (innings.score <= 0 || innings.balls <= 0 || innings.BallsLeft() <= 0) return;
  const MatchFact fact = random::Pick(FactsOfInnings(session.IsSecondSession()));
  display = StartRoutine(DisplayInfo(DescribeFact(fact, innings)));
}

Routine MatchStatsDialouge::DisplayInfo(std::string text) {
  WriteText(&Object(), text);
  SetAnimatorFlag(&Object(), "Open", true);
  co_await Seconds(kShownSeconds);
  SetAnimatorFlag(&Object(), "Open", false);
  // The text stays in place while the panel closes, and is emptied only afterwards.
  co_await Seconds(kClosingSeconds);
  WriteText(&Object(), "");
}

void MatchStatsDialouge::Close() {
  StopRoutine(display);
  SetAnimatorFlag(&Object(), "Open", false);
  WriteText(&Object(), "");
}

}  // namespace taviq
