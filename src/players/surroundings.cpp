/*
 * Looks the match's shared objects up afresh on every call and hands them out as references,
 * keeping none here. The ball is reached through the mechanics, and both panels through the HUD.
 * The lookups dereference without a check, so call one only while its object exists; Announce
 * alone tests first.
 */
#include "players/surroundings.h"

#include "delivery/ball/ball_movement.h"
#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "hud/score/score_display.h"
#include "match/in_game_manager.h"
#include "match/scene_data.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/player_management.h"

namespace taviq::surroundings {

GameManager& Game() { return *GameManager::Instance(); }
InGameManager& Match() { return *InGameManager::Instance(); }
GameMechanics& Mechanics() { return *GameMechanics::Instance(); }
BallMovement& Ball() { return *Mechanics().ballMovementScriptObj; }
PlayerManagement& Players() { return *PlayerManagement::Instance(); }
SceneData& Ground() { return *SceneData::Instance(); }
TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
NetworkEventManager& Network() { return *NetworkEventManager::Instance(); }

HUD& Hud() { return *HUD::Instance(); }
HUDController& BattingPanel() { return *Hud().HudController(); }
BowlingControls& BowlingPanel() { return *Hud().BowlingCtrls(); }

bool IsPendro() { return Edition() == GameType::Pendro; }
bool IsInTutorial() { return Game().isTutorialActive; }

int Roll() { return random::Int(0, 100); }

void Announce(std::string_view words) {
  // With no score display the words are dropped, so callers may announce at any time. The view is
  // copied into a string for the call.
  if (ScoreDisplay* display = ScoreDisplay::Instance()) display->ShowScorePopUp(std::string(words), 0.5f, 2);
}

}  // namespace taviq::surroundings
