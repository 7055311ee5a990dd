/*
 * Gives the match's states their timer and short ways to the managers, which must exist before a
 * state asks, as the accessors dereference them.
 */
#include "match/states/match_state.h"

#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "hud/panels/help_text.h"
#include "match/camera/camera_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "players/player_management.h"

namespace taviq {

// Adds the frame on every call, so call it once per update at most; for a second limit read
// `timer`.
bool MatchState::TimerPasses(float seconds) {
  timer += time::Delta();
  return timer > seconds;
}

SessionManager& MatchState::Sessions() { return *SessionManager::Instance(); }

PlayerManagement& MatchState::Players() { return *PlayerManagement::Instance(); }

GameMechanics& MatchState::Mechanics() { return *GameMechanics::Instance(); }

CameraManager& MatchState::Cameras() { return *CameraManager::Instance(); }

GameCamera& MatchState::CurrentCamera() { return *Cameras().currentCamera; }

// With no ball data, callers share one default record and need no null test.
const BallData& MatchState::LastBall() {
  static const BallData kNoBall;
  return Mechanics().ballData ? *Mechanics().ballData : kNoBall;
}

void MatchState::ShowHelp(const char* text, bool isTapToContinue) { Tell(&HelpText::ShowText, text, isTapToContinue); }

}  // namespace taviq
