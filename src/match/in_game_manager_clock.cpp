// The clock of the timed modes.

#include <cmath>

#include "contests/zorl_contest_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"

namespace taviq {
namespace {

constexpr float kCountInSeconds = 3;
constexpr float kGoSeconds = 1;
constexpr float kTimeUpSeconds = 3;

}  // namespace

// A dominator challenge gives its time in oversLimit, read here as seconds. Without a challenge,
// or with a limit of zero, GameManager keeps the limit it had.
void InGameManager::SetUpClock() {
  GameManager& game = *GameManager::Instance();
  const Challenge* challenge = IsMode(GameMode::Dominator) ? CurrentChallenge() : nullptr;
  if (const int seconds = challenge ? challenge->primaryConditions.oversLimit : 0; seconds > 0) {
    game.timerModeCurrentTimeLimit = static_cast<float>(seconds);
    game.isTimerRequired = seconds != Challenge::kUntimed;
  }
  if (IsSpecialMode()) elapsedTime = game.timerModeCurrentTimeLimit;
}

void InGameManager::ShowCounterMeter() {
  if (IsSpecialMode()) StartCoutnDown(kCountInSeconds);
}

// Refused during the count-in and while the clock runs. StartCount clears the first flag and sets
// the second with no wait between, so no call can slip in.
void InGameManager::StartCoutnDown(float seconds) {
  if (!isCountDownStarted && !startTimer) StartRoutine(StartCount(seconds));
}

Routine InGameManager::StartCount(float seconds) {
  isCountDownStarted = true;
  Tell(&GameMechanics::EnableTimerModeElements, true);
  for (; seconds > 0; seconds -= time::Delta()) {
    // Rounding up shows 3 for 2.4 seconds left and 1 for 0.2, so 0 never appears before GO!
    Tell(&HUD::DisplayCountDownTime, std::to_string(static_cast<int>(std::ceil(seconds))));
    co_await NextFrame();
  }
  Tell(&HUD::DisplayCountDownTime, "GO!");
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->PlayAudio(AudioStates::Timer_Horn);
  co_await Seconds(kGoSeconds);
  isCountDownStarted = false;
  startTimer = true;
  Tell(&HUD::DisplayCountDownTime, "");
}

// Raises the limit along with the time left: at 12 of 60 seconds, adding 10 gives 22 of 70. A
// stopped clock is not restarted.
void InGameManager::AddTime(float seconds) {
  elapsedTime += seconds;
  GameManager::Instance()->timerModeCurrentTimeLimit += seconds;
  Tell(&HUD::BlinkTimer);
  Tell(&HUD::ShowAddedTime, seconds);
}

void InGameManager::UpdateTimer() {
  if (IsMode(GameMode::HitSixer) || IsMatchOver()) return;
  elapsedTime -= time::Delta();
  Tell(&HUD::UpdateTimer, elapsedTime);

  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  const bool isTargetReached = contest.IsPlaying(ContestTaskType::ChampionMode) && HUD::Instance() &&
                               HUD::Instance()->GetTimerModeScore() >= contest.championModeTargetScore;
  if (!isTargetReached && elapsedTime > 0) return;
  // Cleared at once, so the frames that pass during EndTimerMode's wait do not start it again.
  startTimer = false;
  StartRoutine(EndTimerMode(isTargetReached ? "" : "TIME UP!"));
}

Routine InGameManager::EndTimerMode(std::string displayText) {
  Tell(&HUD::DisplayCountDownTime, displayText);
  co_await Seconds(kTimeUpSeconds);
  // The match may have ended during the wait, and a second result must not follow.
  if (IsMatchOver()) co_return;
  // A dominator challenge offers a revive here instead of completing the match.
  if (IsMode(GameMode::Dominator)) co_return Tell(&HUD::EnableDominatorReviveWindow, true);
  GameManager::Instance()->ResetTimerModeTime();
  MatchCompletedEvent event;
  event.winnerScore = SessionManager::Instance()->GetCurrentBattingTeamScore();
  events::Queue(event);
}

}  // namespace taviq
