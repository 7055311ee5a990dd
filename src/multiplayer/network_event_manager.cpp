#include "multiplayer/network_event_manager.h"

#include <utility>

namespace taviq {

void NetworkEventManager::OnCreate() { SetDoNotDestroyOnLoad(true); }

void NetworkEventManager::SetEventState(NetEvent state) {
  const bool isSetUp = state >= NetEvent::STARTED && state <= NetEvent::BATBALLWAIT;
  if (isSetUp && state < curentEvent) return;
  if (curentEvent == NetEvent::NONE && state != NetEvent::STARTED) return;
  curentEvent = state;
  if (state == NetEvent::NONE) opponentEvent = NetEvent::NONE;
}

void NetworkEventManager::MoveOnTo(NetEvent state) {
  if (curentEvent != NetEvent::NONE) curentEvent = state;
}

void NetworkEventManager::SetTossSelected() {
  isTossSelected = true;
  SetEventState(NetEvent::TOSSSELCTED);
}

void NetworkEventManager::SetBattingDecision(bool batting) {
  isBatting = batting;
  MoveOnTo(NetEvent::WAIT_FOR_TURN);
}

void NetworkEventManager::StopClient(bool destroy) {
  if (destroy) Reset();
  otherPlayers.clear();
  otherTeamName.clear();
  isTossSelected = isMySessionOver = isOtherSessionOver = false;
  curentEvent = NetEvent::NONE;
}

void NetworkEventManager::OnMarkerMoved(Vec3 position) {
  if (!isBatting) bowlingAtrributes.markerPos = position;
}

void NetworkEventManager::OnSpeedSelected(float speed) {
  if (isBatting) return;
  bowlingAtrributes.speed = speed;
  checkTurnCompleted = true;
  MoveOnTo(NetEvent::BOWLING);
}

void NetworkEventManager::OnSwipeSelected(bool lofted, int swipe, bool connects, float angle, float batSpeed) {
  battingAttribs.isloft = lofted;
  battingAttribs.swipe = swipe;
  battingAttribs.connectionWithBat = connects;
  battingAttribs.angle = angle;
  battingAttribs.batSpeed = batSpeed;
}

void NetworkEventManager::OnTimingSelected(int timing, int subPart) {
  battingAttribs.timing = timing;
  battingAttribs.subPart = subPart;
}

void NetworkEventManager::OnShotParameter(int lengthType, int direction, int randomFactor) {
  battingAttribs.ballLengthType = lengthType;
  battingAttribs.ballDirection = direction;
  battingAttribs.randomFactor = randomFactor;
}

void NetworkEventManager::OnBattingVelocity(Vec3 position, Vec3 velocity) {
  battingAttribs.position = position;
  battingAttribs.velocity = velocity;
  MoveOnTo(NetEvent::FIELDING);
}

void NetworkEventManager::OnTurnCompletedEvent() {
  if (std::exchange(checkTurnCompleted, false)) Reset();
}

void NetworkEventManager::Reset() {
  bowlingAtrributes = {};
  battingAttribs = {};
  MoveOnTo(NetEvent::WAIT_FOR_TURN);
}

// There is no game server to reach yet.
bool NetworkEventManager::CreateSocket(const std::string& /*userId*/, std::function<void(bool)> onResult) {
  if (onResult) onResult(false);
  return true;
}
bool NetworkEventManager::StartClient(const std::string& /*remoteId*/) { return false; }
bool NetworkEventManager::IsRoomServerConnected() const { return false; }
void NetworkEventManager::SetRandomStadium() {}

void NetworkEventManager::SetUserReady() {
  isUserReady = true;
  SetEventState(NetEvent::PLAYERREADY);
}

// These only exchange messages, and there is nobody to exchange them with.
void NetworkEventManager::QuitMatch() {}
void NetworkEventManager::BowlingSideRaiseData() {}
void NetworkEventManager::OnRunButtonClicked(bool /*isCancel*/) {}
void NetworkEventManager::PostBallData() {}
void NetworkEventManager::StartRunCounter() {}

}  // namespace taviq
