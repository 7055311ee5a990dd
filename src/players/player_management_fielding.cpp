// The half of PlayerManagement that sets the field and sends it after the ball.

#include "data/player_data.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "players/ai/tactics.h"
#include "players/fielding/interception.h"
#include "players/fielding/presets.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;
using enum PlayerAction;
using BallState = BallMovement::BallState;

namespace {

/// Metres inside the rope, beyond which nobody tries to stop the ball.
constexpr float kRopeMargin = 1.5f;
/// Metres beyond the rope, up to which the camera follows a boundary.
constexpr float kParkingMargin = 2;
constexpr float kSlipCordonRadius = 10;
/// Metres from the striker's stumps within which a fielder behind them stands crouched for the edge, as the slips
/// and gully do; and the seconds of a take that he saves by it.
constexpr float kCloseCatcherMetres = 16, kCloseCatcherReadiness = 0.15f;
/// A deflection later than this after the choice of a fielder changes nothing.
constexpr float kDeflectionWatchSeconds = 2;
constexpr float kAbandonedBallSeconds = 5;

/// The last point of the path that is more than `margin` inside the rope.
int FindFarthestPointInsideGround(std::span<const PosNTime> path, float margin) {
  return LastPointWithin(path, ScoreManager::kScoringCenter, ScoreManager::Instance()->fourRadius - margin);
}

void SendRunning(MyPlayer& player, const PosNTime& point) {
  player.fieldingTargetPos = point.pos;
  player.timeLeft = point.time;
  // By way of idle, so that a run in progress starts afresh from the new orders.
  player.SetStateTo(PA_FieldingIdle);
  player.SetStateTo(PA_FieldingRun);
}

}  // namespace

// ---- The field

void PlayerManagement::ApplyFieldingPreset(PresetType type) {
  presetType = type;
  // A left-hander's off side is the other side of the pitch, and his field with it.
  const bool isLeftHanded = batsman && batsman->IsLeftHanded();
  Presets::Instance()->FieldingSetUp(type, isLeftHanded ? std::optional(Ground().battingStumpsPos.x) : std::nullopt);
  for (MyPlayer* fielder : fielders) {
    fielder->PlayerAnimationSys().SetPlayerState(PA_FieldingIdle);
    fielder->SetStateTo(PA_FieldingIdle);
  }
  BattingPanel().RefreshFieldersPreset();
}

void PlayerManagement::AIPresetSelection() {
  const float rating = bowler->playerData ? bowler->playerData->bowlingParam1 : kDefaultRating;
  // A one-star bowler thinks of his field only every other ball.
  const bool thinks = Game().GetStarsByRating(rating) != ToInt(StarType::OneStar) ||
                      SessionManager::Instance()->GetNumberOfBallsBowled() % 2 == 0;
  if (bowler->IsAIPlayer() && thinks) presetType = FieldAgainst(Match().previousDirection, Roll());
  if (IsInTutorial()) presetType = PresetType::P1;
}

void PlayerManagement::SetSlipFielders(bool isEnable) {
  for (MyPlayer* fielder : fielders) {
    fielder->isSlipFielder = IsInsieSlipOrigin(fielder->Object().Position());
    fielder->PlayerAnimationSys().SetAsSlipFielder(fielder->isSlipFielder && isEnable);
  }
}

void PlayerManagement::DelayedSetSlip() { Invoke(&PlayerManagement::ActivateSlip, 0.5f); }

bool PlayerManagement::IsInsieSlipOrigin(Vec3 pos) const {
  // The cordon stands on the off side, which is the other side for a left-hander.
  Vec3 origin = Ground().GetSlipFielderOrigin();
  if (batsman && batsman->IsLeftHanded()) origin.x = 2 * Ground().battingStumpsPos.x - origin.x;
  return Distance(pos, origin) < kSlipCordonRadius;
}

bool PlayerManagement::IsCloseCatcher(const MyPlayer& player) const {
  if (&player == keeper.Get()) return true;
  const Vec3 stumps = Ground().battingStumpsPos;
  const Vec3 fromStumps = player.Object().Position() - stumps;
  const bool isBehind = glm::dot(WithY(fromStumps, 0), WithY(stumps - Ground().bowlingStumpsPos, 0)) > 0;
  return isBehind && FlatDistance(player.Object().Position(), stumps) < kCloseCatcherMetres;
}

// ---- Who goes for the ball

void PlayerManagement::OnFrame() {
  if (state == FieldingState::None || IsSpecialMode()) return;
  const BallMovement& ball = Ball();
  if (state == FieldingState::Idle) {
    WatchDelivery();
  } else if (state == FieldingState::Calculate) {
    if (!ball.predictionDone) return;
    SetSlipFielders(false);
    ActivatePlayers(kFrameTimeToGrab + ball.totalTimeElapsed);
    state = ball.curBallState == BallState::DEFLECTED ? FieldingState::None : FieldingState::WaitForDefelect;
    waiter = 0;
  } else {
    waiter += time::Delta();
    if (waiter > kDeflectionWatchSeconds) {
      state = FieldingState::None;
    } else if (ball.curBallState == BallState::DEFLECTED) {
      ChooseAgain();
    }
  }
}

void PlayerManagement::WatchDelivery() {
  const BallState ball = Ball().curBallState;
  if (ball == BallState::DEFLECTED) ChooseAgain();
  if (ball == BallState::BAT_HIT || ball == BallState::KEEPER_MISSED) state = FieldingState::Calculate;
}

void PlayerManagement::ChooseAgain() {
  CancelAllInvokes();
  if (selectedPlayer) selectedPlayer->SetStateTo(PA_FieldingIdle);
  keeper->SetStateTo(PA_FieldingIdle);
  state = FieldingState::Calculate;
}

/// Those in the ball's direction take part, and so does whoever is nearest to where it is going.
void PlayerManagement::ActivatePlayers(float headStart) {
  const std::span<const PosNTime> path = Mechanics().PredictedPath();
  if (path.empty()) return Invoke(&PlayerManagement::RaiseEventOnBallStop, kAbandonedBallSeconds);

  std::vector<MyPlayer*> candidates = FieldingSide();
  if (Ball().curBallState == BallState::DEFLECTED) std::erase(candidates, keeper.Get());
  const Vec3 heading = WithY(Ball().velocityVector, 0);
  for (MyPlayer* player : candidates) {
    player->directionToBatsmanPosition = player->Object().Position() - batsman->Object().Position();
    if (Angle(heading, player->directionToBatsmanPosition) < player->GetFeilderRange()) activePlayers.push_back(player);
  }
  const Vec3 farthest = path[FindFarthestPointInsideGround(path, kRopeMargin)].pos;
  selectedPlayer = *std::ranges::min_element(candidates, {}, [farthest](const MyPlayer* player) {
    return FlatDistance(player->Object().Position(), farthest);
  });
  if (!Includes(activePlayers, selectedPlayer.Get())) activePlayers.push_back(selectedPlayer);
  ChoosePlayer(path, headStart);
}

void PlayerManagement::ChoosePlayer(std::span<const PosNTime> path, float headStart) {
  // A ball about to stop is not worth a dive.
  constexpr int kLastPointsWithoutDive = 3;
  std::vector<Chaser> chasers;
  chasers.reserve(activePlayers.size());
  for (const MyPlayer* player : activePlayers) {
    const float readiness = IsCloseCatcher(*player) ? kCloseCatcherReadiness : 0;
    chasers.push_back({player->Object().Position(), player->GetRunningSpeed(), readiness});
  }
  const Interception found =
      FindInterception(path, FindFarthestPointInsideGround(path, kRopeMargin), chasers, headStart);
  for (size_t i = 0; i < activePlayers.size(); ++i) {
    MyPlayer& player = *activePlayers[i];
    player.fakeFileder = player.playerType == PlayerRole::PT_Fielder;
    if (player.fakeFileder) SendRunning(player, path[found.backUpPoints[i]]);
  }

  isreachable = found.chaser.has_value();
  ballStopsInside = FlatDistance(path.back().pos, ScoreManager::kScoringCenter) < ScoreManager::Instance()->fourRadius;
  const int point = !isreachable && ballStopsInside ? Count(path) - 1 : found.point;
  if (isreachable) selectedPlayer = activePlayers[*found.chaser];
  MyPlayer& chosen = *selectedPlayer;
  chosen.isCatch = isreachable && !path[point].isgrounded;
  chosen.fakeFileder = chosen.isBoundary = chosen.isSix = false;
  if (!isreachable && !ballStopsInside) GiveUpOnBall(path, path[point]);
  chosen.divePickUp = point < Count(path) - kLastPointsWithoutDive;
  estimatedTime = path[point].time;
  SendRunning(chosen, path[point]);

  Invoke(&PlayerManagement::MovePlayerToStumps, 1);
  CameraManager::Instance()->SetFollowBall(&Ball().Object());
  if (chosen.isCatch && !chosen.divePickUp && Mechanics().isConnectedWithBat) {
    Invoke(&PlayerManagement::PlayBowlerAudio, 0.3f);
  }
}

/// The nearest man only chases it to the rope.
void PlayerManagement::GiveUpOnBall(std::span<const PosNTime> path, const PosNTime& lastInside) {
  MyPlayer& chosen = *selectedPlayer;
  chosen.fakeFileder = true;
  chosen.parkingSpot = path[FindFarthestPointInsideGround(path, -kParkingMargin)].pos;
  chosen.isBoundary = lastInside.isgrounded;
  chosen.isSix = !lastInside.isgrounded;
  if (chosen.isSix) Mechanics().StartSixSound(!batsman->IsAIPlayer());
  Game().animateCrowd = true;
}

void PlayerManagement::MovePlayerToStumps() {
  for (MyPlayer* player : {keeper, bowler}) {
    // A throw may be on its way to him already.
    if (player == selectedPlayer || player->CurrentPlayerAction() == PA_WicketStumping) continue;
    player->SetStateTo(PA_BatsmanSideKeeping);
  }
}

void PlayerManagement::RaiseEventOnBallStop() {
  if (Ball().IsRunning()) Ball().BowlerBackToBowlingMark();
}

void PlayerManagement::PlayBowlerAudio() {
  if (!Match().isFreeHit) CommentVariant(CommentType::Catch_out, 1);
}

// ---- The ball in play

void PlayerManagement::StopActivePlayers(bool stopSelectedToo) {
  for (MyPlayer* player : activePlayers) {
    if (player->playerType != PlayerRole::PT_Fielder) continue;
    const bool isBackingUp = player != selectedPlayer && player->CurrentPlayerAction() == PA_FieldingRun;
    if (stopSelectedToo || isBackingUp) player->SetStateTo(PA_FieldingIdle);
  }
}

std::vector<MyPlayer*> PlayerManagement::ChooseFielderOtherThanSelected(int count) const {
  std::vector<MyPlayer*> others;
  for (MyPlayer* fielder : fielders) {
    if (Count(others) < count && fielder != selectedPlayer && !Includes(activePlayers, fielder))
      others.push_back(fielder);
  }
  return others;
}

bool PlayerManagement::IsEitherBatsmanRunning() const {
  return batsman->runState == RunState::Running || runner->runState == RunState::Running;
}

void PlayerManagement::CloseRunning() {
  enableRunButton = false;
  Hud().EnableRunButton(false);
}

}  // namespace taviq
