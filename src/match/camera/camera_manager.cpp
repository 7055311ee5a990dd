/*
 * Cuts between the camera units of the broadcast. A state is looked up in a table that names its
 * unit; SetCamStateTo remembers the state being left and passes the unit to EnableCamera, which
 * takes the old one off the air before the new one goes on. The calls about following act on
 * whichever unit is current, and a cut resets the target of the unit it leaves, so they belong
 * after the cut.
 */
#include "match/camera/camera_manager.h"

#include <algorithm>
#include <array>

#include "delivery/game_mechanics.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

struct CameraState {
  CameraStates id;
  CameraID unit;
  /// Where the A key leads: it lets a developer step through the opening views.
  CameraStates next = CameraStates::None;
};

// The A key walks Default, StadiumIntro, BattingBroadCast and BattingTP, and stops there: the
// remaining rows lead to None, which has no row, so SetCamStateTo ignores it.
constexpr std::array<CameraState, 9> kStates = {{
    {CameraStates::Default, CameraID::Default, CameraStates::StadiumIntro},
    {CameraStates::StadiumIntro, CameraID::StadiumIntro, CameraStates::BattingBroadCast},
    {CameraStates::BattingBroadCast, CameraID::BattingBroadCast, CameraStates::BattingTP},
    {CameraStates::BattingTP, CameraID::BattingThirdPerson},
    {CameraStates::Runout, CameraID::Runout},
    {CameraStates::KeeperView, CameraID::KeeperView},
    {CameraStates::Cheerleaders, CameraID::Cheerleaders},
    {CameraStates::FielderCelebrations, CameraID::FielderCelebrations},
    {CameraStates::Replay, CameraID::Replay},
}};

const CameraState* FindState(CameraStates id) {
  const auto state = std::ranges::find(kStates, id, &CameraState::id);
  return state != kStates.end() ? &*state : nullptr;
}

/// A walk-on or a milestone releases him when its clip ends, which a cut would keep it from doing.
bool IsBowlerWaitingForClip() {
  const InGameManager* match = InGameManager::Instance();
  return match && match->CurrentState() == InGameStateType::IGS_GamePlay &&
         PlayerManagement::Instance()->bowler->CurrentPlayerAction() == PlayerAction::PA_Spawned;
}

Ref<CameraManager> instance;

}  // namespace

CameraManager* CameraManager::Instance() { return instance; }

void CameraManager::OnCreate() {
  instance = this;
  // Units off the air are inactive, so they are included, and Init finds their lens and animator
  // before the first cut needs them.
  for (GameCamera* unit : Object().GetAllInChildren<GameCamera>(Inactive::Include)) {
    unit->Init();
    sceneCameras.push_back(unit);
  }
  if (!currentCamera && !sceneCameras.empty()) currentCamera = sceneCameras.front();
}

void CameraManager::OnAfterMovement() {
  // The lookup is not checked for null. It relies on currentCameraState having a row in kStates,
  // as each state stored by SetCamStateTo has.
  if (input::KeyPressed(input::Key::A) && !IsBowlerWaitingForClip()) SetCamStateTo(FindState(currentCameraState)->next);
}

void CameraManager::SetCamStateTo(CameraStates id) {
  const CameraState* state = FindState(id);
  if (!state) return;
  previousCameraState = std::exchange(currentCameraState, id);
  EnableCamera(state->unit);
}

void CameraManager::EnableCamera(CameraID id) {
  GameCamera* unit = GetCamera(id);
  if (!unit) {
    return log::Error("Could not found the camera : {}, please re-check the Cam IDs set to each GameCamera",
                      EnumName(id));
  }
  // Losing its target leaves the old unit with a delayed return to its first pose, which
  // Activate(false) then carries out at once.
  currentCamera->SetFollowObject(IsMode(GameMode::HitSixer) ? GameMechanics::Instance()->bowlingBallObj.Get()
                                                            : nullptr);
  // Off comes before on, so a cut to the unit already on air restarts it.
  currentCamera->Activate(false);
  prevCamera = currentCamera;
  currentCamera = unit;
  unit->Activate(true);
}

void CameraManager::EnableAdditionalCamera(CameraID id, bool isOn) {
  if (GameCamera* unit = GetCamera(id)) unit->Activate(isOn);
}

// Gives the first unit with this id, or null; a second unit with the same id is not reached.
GameCamera* CameraManager::GetCamera(CameraID id) const {
  const auto unit =
      std::ranges::find_if(sceneCameras, [id](const GameCamera* camera) { return camera->camType == id; });
  return unit != sceneCameras.end() ? unit->Get() : nullptr;
}

Camera* CameraManager::ActiveCamera() const { return currentCamera ? currentCamera->assosiatedCamera.Get() : nullptr; }

void CameraManager::SetFollowBall(SceneObject* ball) {
  if (currentCamera) currentCamera->SetFollowObject(IsSpecialMode() ? nullptr : ball);
}

void CameraManager::SetStartCameraFollow(bool isOn) {
  if (currentCamera) currentCamera->startFollowing = isOn;
}

}  // namespace taviq
