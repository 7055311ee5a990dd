#include <algorithm>

#include "delivery/ball/ball_movement.h"
#include "delivery/ball/release_the_ball.h"
#include "delivery/game_mechanics.h"
#include "delivery/stumps.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "hud/hud.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "match/scene_data.h"
#include "multiplayer/network_event_manager.h"
#include "players/fielding/take.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/player_state.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;
using enum PlayerRole;
using BallState = BallMovement::BallState;

/// Metres across from his gloves within which he takes the ball with a stretch, and need move his feet no further.
constexpr float kKeeperStretch = 1.6f;

bool IsDeliveryInFlight() { return Ball().curBallState == BallState::BOWLING; }

void WhipBailsOff() {
  Mechanics().PlayStumps(Stumps::kBailsOff);
  Mechanics().PlayAudio(AudioStates::RunOut);
  Mechanics().PlayAudio(AudioStates::Appeal);
  Mechanics().SetIsStumped(true);
}

/// Where the one who guards `player`'s end finds his stumps.
Vec3 StumpsOf(const MyPlayer& player) {
  return player.playerType == PT_Keeper ? Ground().battingStumpsPos : Ground().bowlingStumpsPos;
}

/// One frame's run to his place at the stumps, at least `speed` m/s. True once he is there.
bool HurryToTarget(MyPlayer& player, float speed = 0) {
  constexpr float kHurry = 1.2f;
  const float step = std::max(speed, kHurry * player.GetRunningSpeed()) * time::Delta();
  const Vec3 position = MoveTowards(player.Object().Position(), player.fieldingTargetPos, step);
  player.Object().SetPosition(position);
  return position == player.fieldingTargetPos;
}

void StandReady(MyPlayer& player) {
  player.Object().SetPosition(player.fieldingTargetPos);
  player.PlayerAnimationSys().SetPlayerState(PA_FieldingIdle);
  player.Face(Ball().Object().Position());
}

class KeepingIdle : public PlayerState {
 public:
  explicit KeepingIdle(MyPlayer& player) : PlayerState(player, PA_KeepingIdle) {}

  void DoBeforeEntering() override { Animation().Show(PT_Keeper, PA_KeepingIdle); }
  void UpdateState() override {
    if (Ball().IsRunning() && IsDeliveryInFlight()) player.SetStateTo(PA_KeepingCatch);
  }
};

/// Follows a delivery, takes it if the batsman does not, and stumps him if he has gone walking.
class KeepingCatch : public PlayerState {
 public:
  explicit KeepingCatch(MyPlayer& player) : PlayerState(player, PA_KeepingCatch) {}

  void DoBeforeEntering() override { Begin(Phase::ReadingPath); }
  void DoBeforeLeaving() override { ReportDeliveryOver(); }

  void UpdateState() override {
    constexpr float kHoldSeconds = 0.6f, kStumpingSeconds = 0.35f, kAppealSeconds = 1.2f;
    timer += time::Delta();
    switch (phase) {
      case Phase::ReadingPath:
        if (IsDeliveryInFlight() && Ball().predictionDone) ReadPath();
        break;
      case Phase::Waiting:
        if (!IsDeliveryInFlight()) break;
        timer > target.time - kFrameTimeToGrab ? Reach() : Shuffle();
        break;
      case Phase::Taking:
        timer <= kFrameTimeToGrab ? Slide() : Take();
        break;
      case Phase::Holding:
        if (timer > kHoldSeconds) UseBall();
        break;
      case Phase::Stumping:
        if (timer > kStumpingSeconds) Stump();
        break;
      case Phase::Appealing:
        if (timer > kAppealSeconds) EndBall();
        break;
      case Phase::Done:
        break;
    }
  }

 private:
  enum class Phase { ReadingPath, Waiting, Taking, Holding, Stumping, Appealing, Done };

  void Begin(Phase next) {
    phase = next;
    timer = 0;
  }

  static void ReportDeliveryOver() {
    if (IsBattingOnline()) Network().battingAttribs.isReady = true;
  }

  void ReadPath() {
    const std::span<const PosNTime> path = Mechanics().PredictedPath();
    if (path.empty()) return;
    const Vec3 position = Figure().Position();
    target = *std::ranges::min_element(path, {}, [position](const PosNTime& p) { return Distance(p.pos, position); });
    phase = Phase::Waiting;  // The clock runs on from the release.
  }

  void Reach() {
    Mechanics().CheckForLegSideWide();
    ReportDeliveryOver();
    source = Figure().Position();
    const std::optional<int> side = KeeperReach(glm::dot(target.pos - source, Figure().Right()));
    if (!side) {
      player.SetStateTo(PA_KeepingIdle);
      Ball().ChangeBallState(BallState::KEEPER_MISSED);
      return;
    }
    Show(PA_FieldingIdle);
    Animation().SetAngle(*side);
    Animation().SetHeight(static_cast<int>(HeightOfTake(target.pos.y)));
    Animation().PlayTrigger();
    Begin(Phase::Taking);
  }

  /// He moves across with the line of the ball as it comes, until it is within a stretch of his gloves.
  void Shuffle() {
    constexpr float kShuffleSpeed = 2.5f;  // m/s
    const float across = glm::dot(target.pos - Figure().Position(), Figure().Right());
    const float step = std::min(kShuffleSpeed * time::Delta(), std::abs(across) - kKeeperStretch);
    if (step > 0) Figure().Move(Figure().Right() * std::copysign(step, across));
  }

  /// His feet cover most of the way across, quickly, and his arms the rest.
  void Slide() {
    constexpr float kSharePerSecond = 5, kLargestShare = 0.7f;
    const float share = std::min(kSharePerSecond * timer, kLargestShare);
    Figure().SetPosition({Lerp(source.x, target.pos.x, share), source.y, source.z});
  }

  void Take() {
    if (!IsDeliveryInFlight()) return Begin(Phase::Done);
    player.rball->AttachBall();
    Show(PA_KeepingCatch);
    Begin(Phase::Holding);
  }

  void UseBall() {
    const PlayerManagement& players = Players();
    if (Mechanics().isBatsmanGoingOut && players.bowler->IsSpinner()) {
      player.rball->LookTowards();
      Show(PA_WicketStumping);
      Begin(Phase::Stumping);
    } else if (players.batsman->runState == RunState::Running && players.runner->runState == RunState::Running) {
      Show(PA_FieldingThrow);
      Begin(Phase::Done);
    } else {
      EndBall();
    }
  }

  void Stump() {
    WhipBailsOff();
    const BallType type = Mechanics().ballType;
    const bool isProtected = Match().isFreeHit || type == BallType::LegNoBall || type == BallType::HighNoBall;
    if (Mechanics().batsmanWentOut && !isProtected) {
      Hud().StartRoutine(Hud().ShowGrattification("STUMPED", 2));
      ReplaySystem::RecordCriticalPoint(ReplayType::RunOut);
      Mechanics().SetWicketType(WicketType::Stumped);
      CommentVariant(CommentType::RUNOUT_NORMAL, 1, true);  // the bails are off, and he is out of his ground
    }
    Show(PA_FieldingIdle);
    Begin(Phase::Appealing);
  }

  void EndBall() {
    Begin(Phase::Done);
    Ball().BowlerBackToBowlingMark();
  }

  Phase phase = Phase::Done;
  float timer = 0;
  PosNTime target;  ///< Where the ball passes him most closely.
  Vec3 source{0};
};

/// The keeper or the bowler runs to stand behind his stumps, as seen from the fielder who will throw.
class RunToStumps : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void DoBeforeEntering() override {
    const MyPlayer* fielder = Players().selectedPlayer;
    const Vec3 thrownFrom = fielder ? fielder->fieldingTargetPos : Ball().Object().Position();
    const Vec3 stumps = IsToOwnEnd() ? StumpsOf(player) : Ground().bowlingStumpsPos;
    player.fieldingTargetPos = stumps + Normalized(WithY(stumps - thrownFrom, 0));
    player.Face(player.fieldingTargetPos);
    Animation().Show(PT_Fielder, PA_FieldingRun);
    hasArrived = false;
  }

  void UpdateState() override {
    if (hasArrived) return;
    hasArrived = HurryToTarget(player);
    if (hasArrived) StandReady(player);
  }

  void DoBeforeLeaving() override {
    // When the throw comes early he finishes the run while it is in the air.
    if (IsToOwnEnd() && player.currentPlayerAction != PA_WicketStumping) StandReady(player);
  }

 private:
  bool IsToOwnEnd() const { return static_cast<PlayerAction>(stateID) == PA_BatsmanSideKeeping; }

  bool hasArrived = false;
};

/// Takes a fielder's throw at the stumps, and breaks them if a batsman is out of his ground. His `timeLeft` starts as
/// the throw's flight time and counts down; after the take it counts each phase up.
class WicketStumping : public PlayerState {
 public:
  explicit WicketStumping(MyPlayer& player) : PlayerState(player, PA_WicketStumping) {}

  void DoBeforeEntering() override {
    phase = Phase::Waiting;
    isBroken = isInPlace = false;
    Match().SetCameraToRunout(0.8f * player.timeLeft);
  }

  void UpdateState() override {
    constexpr float kBreakingSeconds = 0.45f, kJudgingSeconds = 0.25f, kClosingSeconds = 1;
    player.timeLeft += phase <= Phase::Taking ? -time::Delta() : time::Delta();
    switch (phase) {
      case Phase::Waiting:
        if (!isInPlace) FinishRun();
        if (player.timeLeft <= kFrameTimeToGrab) Reach();
        break;
      case Phase::Taking:
        HurryToTarget(player, SpeedToMeetThrow());
        if (player.timeLeft <= 0) Take();
        break;
      case Phase::Breaking:
        if (player.timeLeft > kBreakingSeconds) Break();
        break;
      case Phase::Judging:
        if (player.timeLeft > kJudgingSeconds) Judge();
        break;
      case Phase::Closing:
        if (player.timeLeft > kClosingSeconds) EndBall();
        break;
      case Phase::Done:
        break;
    }
  }

 private:
  enum class Phase { Waiting, Taking, Breaking, Judging, Closing, Done };

  void Begin(Phase next) {
    phase = next;
    player.timeLeft = 0;
  }

  float SpeedToMeetThrow() const {
    return Distance(Figure().Position(), player.fieldingTargetPos) / std::max(player.timeLeft, kFrameTimeToGrab);
  }

  void FinishRun() {
    isInPlace = HurryToTarget(player, SpeedToMeetThrow());
    if (isInPlace) StandReady(player);
  }

  void Reach() {
    phase = Phase::Taking;
    Show(PA_FieldingCatch);
    Animation().SetCatchType(CatchType::Mid_Catch);
    Players().CloseRunning();
  }

  void Take() {
    player.rball->AttachBall();
    player.Face(StumpsOf(player));
    isBroken = Players().IsEitherBatsmanRunning();
    if (isBroken) ReplaySystem::RecordCriticalPoint(ReplayType::RunOut);
    Show(isBroken ? PA_WicketStumping : PA_FieldingIdle);
    Begin(isBroken ? Phase::Breaking : Phase::Judging);
  }

  void Break() {
    WhipBailsOff();
    Show(PA_FieldingIdle);
    Begin(Phase::Judging);
  }

  void Judge() {
    if (isBroken && Players().IsEitherBatsmanRunning()) {
      Mechanics().SetWicketType(WicketType::Runout);
      CommentVariant(CommentType::RUNOUT_NORMAL, 1, true);
    }
    Begin(Phase::Closing);
  }

  void EndBall() {
    Begin(Phase::Done);
    Ball().BowlerBackToBowlingMark();
  }

  Phase phase = Phase::Done;
  bool isInPlace = false;
  bool isBroken = false;
};

}  // namespace

void AddKeeperStates(StateMachine& machine, MyPlayer& player) {
  machine.AddState<KeepingIdle>(player);
  machine.AddState<KeepingCatch>(player);
  machine.AddState<RunToStumps>(player, PA_BatsmanSideKeeping);
  machine.AddState<RunToStumps>(player, PA_BowlingSideKeeping);
  machine.AddState<WicketStumping>(player);
}

}  // namespace taviq
