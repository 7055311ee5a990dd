/*
 * Gives the bowler's states their common tools and puts the three groups of states into one
 * machine. The helpers reach the screen, camera and marker through global instances, and those for
 * help text and camera cope with a missing one. SetDefaultPlayers stands apart: it picks the first
 * available players and starts play.
 */
#include "players/states/bowler_state.h"

#include "delivery/bowling/bowling_marker.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "framework/game_manager.h"
#include "hud/panels/help_text.h"
#include "match/camera/camera_manager.h"
#include "match/camera/game_camera.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;

bool BowlerState::IsTap() { return input::Primary().pressed && !ui::ControlHasFocus(); }

bool BowlerState::IsPaused() { return Game().IsPaused(); }

void BowlerState::ShowHelp(std::string_view text, bool isTapToContinue) {
  if (HelpText* help = HelpText::Instance()) help->ShowText(std::string(text), isTapToContinue);
}

// Can be null, so callers must test it.
GameCamera* BowlerState::CameraOnAir() {
  const CameraManager* cameras = CameraManager::Instance();
  return cameras ? cameras->currentCamera.Get() : nullptr;
}

void BowlerState::StartCamera() {
  if (GameCamera* camera = CameraOnAir()) camera->StartBowlingAnim(true);
}

// Dereferenced without a test, so the marker must exist before a state uses it.
BowlingMarker& BowlerState::Marker() { return *BowlingMarker::Instance(); }

void BowlerState::EnableMarker() const {
  Marker().ShowMarker(true);
  if (!player.IsAIPlayer()) Marker().PlayBlinkAnim();
}

Vec3 BowlerState::PickMarker(BallLength length, BallDirection line) const {
  return Figure().Get<AIController>()->PickMarker(length, line);
}

// The choice follows the player's id: id 4 gives angle 1 on every ball, id 7 gives 0.
void BowlerState::ChooseAction() const { Animation().SetAngle(player.playerId % 2 == 0 ? 1 : 0); }

void AddBowlerStates(StateMachine& machine, MyPlayer& player) {
  AddBowlerIdleState(machine, player);
  AddBowlerAimingStates(machine, player);
  AddBowlerDeliveryStates(machine, player);
}

void SetDefaultPlayers() {
  const SessionManager* score = SessionManager::Instance();
  if (!score) return;
  const std::vector<int> batsmen = score->GetAvailablePlayers(SessionType::Batting);
  const std::vector<int> bowlers = score->GetAvailablePlayers(SessionType::Bowling);
  // Nothing is selected and play does not start unless this holds. With batsmen 4, 7, 9 and bowler
  // 2, it sends in 4 and 7 against 2.
  if (batsmen.size() < 2 || bowlers.empty()) return;
  Match().OnBatsmanSelected(batsmen[0], batsmen[1]);
  Match().OnBowlerSelected(bowlers[0]);
  Match().SetStateTo(InGameStateType::IGS_GamePlay);
}

}  // namespace taviq
