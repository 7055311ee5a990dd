/*
 * Answers a delivery's questions about the match by asking the managers afresh on each call, and
 * passes a few orders on to them. Nothing is cached here, so an answer holds only for the moment
 * it is given. Where a manager is absent, the answer is null or false and the order is dropped.
 */
#include "delivery/play_context.h"

#include "framework/events/game_events.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq::play {

MyPlayer* Striker() {
  const PlayerManagement* players = PlayerManagement::Instance();
  return players ? players->batsman.Get() : nullptr;
}

MyPlayer* Bowler() {
  const PlayerManagement* players = PlayerManagement::Instance();
  return players ? players->bowler.Get() : nullptr;
}

// A missing player is not a computer, so a false result does not prove that there is a player.
bool IsComputer(const MyPlayer* player) { return player && player->IsAIPlayer(); }

// Striker() is tested first because IsComputer(nullptr) is false and would pass for a user. The
// online test rules out a striker played by the opponent, who is no computer either.
bool IsUserBatting() { return Striker() && !IsComputer(Striker()) && !IsBowlingOnline(); }

bool IsUserBowling() { return Bowler() && !IsComputer(Bowler()) && !IsBattingOnline(); }

bool IsFreeHit() {
  const InGameManager* match = InGameManager::Instance();
  return match && match->isFreeHit;
}

bool IsTutorial() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->IsTutorialActive();
}

// The second Instance() needs no null test, because IsTutorial() is true only when there is a
// manager.
bool IsBattingTutorial() { return IsTutorial() && TutorialManager::Instance()->IsBattingTutorial(); }

void ReportToTutorial(TutorialActions action) {
  if (IsBattingTutorial()) events::Queue(TutorialActionDoneEvent{action});
}

void ShowRunButton(bool isShown) {
  if (HUD* hud = HUD::Instance()) hud->EnableRunButton(isShown);
}

void SendBatsmenRunning() {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players) return;
  // Either batsman may be missing; the other is still sent.
  for (MyPlayer* batsman : {players->batsman.Get(), players->runner.Get()}) {
    if (batsman) batsman->SetStateTo(PlayerAction::PA_BatsmanRunning);
  }
}

}  // namespace taviq::play
