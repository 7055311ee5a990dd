/*
 * Drives a fielder from the chase to the end of the ball. He runs, waits if he is early, takes the
 * ball, and then throws, celebrates or goes idle. The states share data through the player:
 * fieldingTargetPos and timeLeft must be set before the run is entered, while divePickUp and
 * fakeFileder steer how it ends. A fielder marked fakeFileder goes through the motions but never
 * attaches the ball.
 */
#include "delivery/ball/ball_movement.h"
#include "delivery/ball/release_the_ball.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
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

const ScoreManager& Rings() { return *ScoreManager::Instance(); }

class FielderState : public PlayerState {
 public:
  using PlayerState::PlayerState;

 protected:
  bool IsBowlerOrKeeper() const { return player.playerType == PT_Bowler || player.playerType == PT_Keeper; }
  /// The ball is due in his hands within the length of a take.
  bool IsTimeToTake(float secondsStillToRun = 0) const {
    // timeLeft is a moment on the ball's clock, not a countdown. With timeLeft at 4 and 2 seconds
    // still to run, this turns true once the clock reaches 2 less kFrameTimeToGrab.
    return Ball().totalTimeElapsed + secondsStillToRun >= player.timeLeft - kFrameTimeToGrab;
  }
  // Height is dropped, so a target up in the air neither lengthens the run nor tilts its
  // direction.
  Vec3 ToTarget() const { return WithY(player.fieldingTargetPos - Figure().Position(), 0); }
};

class FieldingIdle : public FielderState {
 public:
  explicit FieldingIdle(MyPlayer& player) : FielderState(player, PA_FieldingIdle) {}

  void DoBeforeEntering() override { Animation().Show(PT_Fielder, PA_FieldingIdle); }
};

/// Runs straight to his target, setting off at the last moment that gets him there in time.
class FieldingRun : public FielderState {
 public:
  explicit FieldingRun(MyPlayer& player) : FielderState(player, PA_FieldingRun) {}

  void DoBeforeEntering() override {
    hasSetOff = false;
    if (IsBowlerOrKeeper()) Animation().Show(PT_Fielder, PA_FieldingIdle);
    Animation().SetAsSlipFielder(false);
    // Direction and distance are fixed here. A fieldingTargetPos changed during the run has no
    // effect on it until the state is entered again. dir must also be set before
    // IsDiveActionNeeded() reads it below.
    dir = Normalized(ToTarget());
    metresLeft = Length(ToTarget());
    player.Face(player.fieldingTargetPos);
    // divePickUp is both input and result: the check can withdraw a dive planned earlier, but
    // cannot add one.
    Mechanics().fielderDive = player.divePickUp = IsDiveActionNeeded();
    // He stops short and dives the rest.
    if (player.divePickUp) metresLeft -= kFrameTimeToGrab * player.GetRunningSpeed();
  }

  void UpdateState() override {
    if (Ball().curBallState == BallState::DEFLECTED) return player.SetStateTo(PA_FieldingIdle);
    if (!hasSetOff) {
      // Until he sets off he stands still. With 12 m to go at 6 m/s he needs 2 s, so he leaves 2 s
      // before the take has to begin.
      if (!IsTimeToTake(metresLeft / player.GetRunningSpeed())) return;
      hasSetOff = true;
      Show(PA_FieldingRun);
    }
    const float step = Speed() * time::Delta();
    // The distance is counted down before the move, so the step that would reach or pass the
    // target is not made and he cannot overshoot.
    metresLeft -= step;
    if (metresLeft <= 0) return Arrive();
    Figure().Move(dir * step);
    // The ball is going over the boundary after all, so from here he only backs up: he lunges if
    // it is near, otherwise he pulls up. The flag stays set for the take, which then leaves the
    // ball alone.
    if (Ball().isFakeBoundary && !Players().ballStopsInside) {
      player.fakeFileder = true;
      player.SetStateTo(IsBallNear() ? PA_FieldingCatch : PA_RunStop);
    }
  }

 private:
  bool IsDiveActionNeeded() const {
    if (player.fakeFileder || player.isSlipFielder || IsBowlerOrKeeper()) return false;
    return player.divePickUp && player.fieldingTargetPos.y <= kCatchHighMargin &&
           CrossesRun(dir, Ball().velocityVector, Edition());
  }

  float Speed() const {
    // m/s. Online, both devices must agree on who gets there, so the close cases are pushed apart.
    constexpr float kOnlineCatchBonus = 0.2f, kOnlineChasePenalty = 0.7f, kBackingUpPenalty = 2;
    // From 6 m/s, an online catcher runs at 6.2 and an online chaser at 5.3. The moment of setting
    // off is worked out from the unadjusted speed, so these changes make him arrive earlier or
    // later.
    float speed = player.GetRunningSpeed();
    if (IsOnlineMatch()) speed += player.isCatch ? kOnlineCatchBonus : -kOnlineChasePenalty;
    return player.fakeFileder ? speed - kBackingUpPenalty : speed;
  }

  bool IsBallNear() const {
    constexpr float kWorthALunge = 10;  // metres
    return Distance(Ball().Object().Position(), Figure().Position()) < kWorthALunge;
  }

  void Arrive() {
    if (!player.fakeFileder) {
      // A ball that nobody could cut off has been lying there: he has the time of a whole take.
      if (!Players().isreachable) player.timeLeft = Ball().totalTimeElapsed + kFrameTimeToGrab;
      // When timeLeft has just been rewritten above, this test holds at once and the take starts
      // without a wait. Otherwise he waits only if he is early.
      player.SetStateTo(IsTimeToTake() ? PA_FieldingCatch : PA_FielderWaitForBall);
    } else if (IsBallNear()) {
      player.SetStateTo(PA_FieldingCatch);
    } else {
      // Beyond the double radius he pulls up with a braking run; nearer in he simply goes idle.
      const bool isDeep = Distance(Figure().Position(), ScoreManager::kScoringCenter) > Rings().doubleRadius;
      player.SetStateTo(isDeep ? PA_RunStop : PA_FieldingIdle);
    }
  }

  Vec3 dir{0};
  float metresLeft = 0;
  bool hasSetOff = false;
};

class FielderWaitForBall : public FielderState {
 public:
  explicit FielderWaitForBall(MyPlayer& player) : FielderState(player, PA_FielderWaitForBall) {}

  void DoBeforeEntering() override { Animation().Show(PT_Fielder, PA_FieldingIdle); }
  void UpdateState() override {
    if (IsTimeToTake()) player.SetStateTo(PA_FieldingCatch);
  }
};

/// Catches or gathers the ball. Only his animation moves him.
class FieldingCatch : public FielderState {
 public:
  explicit FieldingCatch(MyPlayer& player) : FielderState(player, PA_FieldingCatch) {}

  // Entered about kFrameTimeToGrab before timeLeft, which gives the animation that long to reach
  // the ball.
  void DoBeforeEntering() override {
    phase = Phase::Starting;
    Animation().SetAsSlipFielder(false);
    Players().StopActivePlayers(false);
    const CatchType take = ChooseTake(Situation(), Roll());
    if (IsStandingTake(take)) player.rball->LookTowards();
    Show(PA_FieldingCatch);
    Animation().SetCatchType(take);
  }

  void UpdateState() override {
    switch (phase) {
      case Phase::Starting:
        phase = Phase::Planning;
        break;
      case Phase::Planning:
        PlanFollowUp();
        phase = Phase::Reaching;
        break;
      case Phase::Reaching:
        // Compared with timeLeft itself, without the grab time that started this state: the ball
        // is attached when it is due, not when the reach begins.
        if (Ball().totalTimeElapsed >= player.timeLeft) Take();
        break;
      case Phase::HoldingCatch:
        HoldCatch();
        break;
    }
  }

 private:
  /// In the first frame the animator has still to start the take, and must not hear of what follows it.
  enum class Phase { Starting, Planning, Reaching, HoldingCatch };

  // Height and nearness to the stumps are taken from the target, where the ball will be met, but
  // left or right from where he stands and faces now. A negative local x means left.
  TakeSituation Situation() const {
    const Vec3 stumps = Ground().battingStumpsPos;
    return {.height = HeightOfTake(player.fieldingTargetPos.y),
            .isDiving = player.divePickUp,
            .isOnlyBackingUp = player.fakeFileder,
            .areStumpsToHisLeft = Figure().InverseTransformPoint(stumps).x < 0,
            .isNearStumps = Distance(player.fieldingTargetPos, stumps) < Rings().singleRadius,
            .edition = Edition()};
  }

  // Covers the state of play only; callers add their own test of the ball type.
  static bool IsCatchable() {
    return Mechanics().isCatch && Ball().curBallState == BallState::BAT_HIT && !IsInTutorial() && !Match().isFreeHit;
  }

  bool IsCloseIn() const { return IsBowlerOrKeeper() || Players().IsInsieSlipOrigin(Figure().Position()); }

  /// Tells the animator what the take leads into.
  void PlanFollowUp() {
    if (player.fakeFileder || (IsCatchable() && Mechanics().ballType != BallType::LegNoBall)) {
      Show(PA_FieldingIdle);
    } else if (IsCloseIn()) {
      Players().CloseRunning();
    }
  }

  void Take() {
    if (player.fakeFileder || Ball().isOutOfBoundary) return player.SetStateTo(PA_FieldingIdle);
    // Decided before AttachBall(), so that nothing the attachment does to the ball's state can
    // change the verdict.
    const bool isCaught = IsCatchable() && Mechanics().ballType == BallType::Valid;
    player.rball->AttachBall();
    if (isCaught) return TakeCatch();

    const bool isDeep = Distance(player.fieldingTargetPos, ScoreManager::kScoringCenter) > Rings().singleRadius;
    if (isDeep && player.divePickUp && SessionManager::Instance()->GetCurrentBattingTeam() == Game().teamB) {
      CommentVariant(CommentType::FIELDING_DIVE_1, 3);
    }
    // Close in, with neither batsman running, there is nobody to throw at: he keeps the ball and
    // the reset is requested here. In other cases he throws.
    const bool keepsBall = IsCloseIn() && !Players().IsEitherBatsmanRunning();
    if (keepsBall) Ball().InvokeResetSequence(0.5f);
    player.SetStateTo(keepsBall ? PA_FieldingIdle : PA_FieldingThrow);
  }

  void TakeCatch() {
    CommentVariant(player.divePickUp ? CommentType::CATCH_4 : CommentType::CATCH_1, player.divePickUp ? 1 : 4, true);
    ReplaySystem::RecordCriticalPoint(ReplayType::Catch);
    Hud().EnableRunButton(false);
    Mechanics().SetWicketType(WicketType::Caught);
    Mechanics().PlayAudio(AudioStates::CaughtOut, 0.5f);
    // His first, third, fifth catch brings the side running to him.
    if (player.playerType != PT_Keeper && catches++ % 2 == 0) Match().isFielderCelebrating = true;
    Players().CelebratePlayers(WicketType::Caught);
    Announce("OUT");
    heldSeconds = 0;
    // He stays in this state after a catch, so that HoldCatch() can time the pause before the
    // celebration.
    phase = Phase::HoldingCatch;
  }

  void HoldCatch() {
    constexpr float kHoldSeconds = 1.2f;
    heldSeconds += time::Delta();
    if (heldSeconds <= kHoldSeconds) return;
    // Just one path may end the ball. Celebrating alone, he leaves that to FielderGratification;
    // when the side runs to him, it is done here.
    if (!Match().isFielderCelebrating) return player.SetStateTo(PA_FielderGratification);
    player.SetStateTo(PA_FieldingIdle);
    Match().SetFielderCelebrationCamera();
    Ball().BowlerBackToBowlingMark();
  }

  Phase phase = Phase::Starting;
  float heldSeconds = 0;
  // Not reset on entry, since the alternation depends on it. The keeper's catches are not counted,
  // because the test of his type stops the increment.
  int catches = 0;  ///< In this match.
};

/// The clip's "ThrowBall" event lets the ball go and ends this state.
class FieldingThrow : public FielderState {
 public:
  explicit FieldingThrow(MyPlayer& player) : FielderState(player, PA_FieldingThrow) {}

  void DoBeforeEntering() override { Show(PA_FieldingThrow); }
};

/// A gesture that the animator is told to leave after `seconds`.
class Gesture : public FielderState {
 public:
  Gesture(MyPlayer& player, PlayerAction action, float seconds) : FielderState(player, action), seconds(seconds) {}

  void DoBeforeEntering() override {
    timer = 0;
    Animation().Show(PT_Fielder, static_cast<PlayerAction>(stateID));
  }

  void UpdateState() override {
    // Comparing the timer before and after the step makes the call happen once. With seconds at 1,
    // a step from 0.99 to 1.01 triggers it and later frames do not. The state itself is not left
    // here.
    const bool wasOver = timer > seconds;
    timer += time::Delta();
    if (!wasOver && timer > seconds) Show(PA_FieldingIdle);
  }

 protected:
  const float seconds;
  float timer = 0;
};

/// Celebrates a catch by himself, and then ends the ball.
class FielderGratification : public Gesture {
 public:
  explicit FielderGratification(MyPlayer& player) : Gesture(player, PA_FielderGratification, 1) {}

  void UpdateState() override {
    constexpr float kCelebrationSeconds = 2.9f;
    // The base class advances the timer, so it must run first. The animator is told to go idle
    // after 1 s, but the state lasts until 2.9 s.
    Gesture::UpdateState();
    if (timer <= kCelebrationSeconds) return;
    player.SetStateTo(PA_FieldingIdle);
    // If the catcher is the bowler, he has the bowler's type before being sent back to his mark.
    if (&player == Players().bowler) player.SetPlayerType(PT_Bowler);
    Ball().BowlerBackToBowlingMark();
  }
};

/// Pulls up after a chase that he has lost.
class FielderStopRun : public Gesture {
 public:
  explicit FielderStopRun(MyPlayer& player) : Gesture(player, PA_RunStop, 1.2f) {}

  void UpdateState() override {
    // The share of his speed that he loses in a second.
    constexpr float kBraking = 0.9f;
    Gesture::UpdateState();
    if (timer > seconds) return;
    // The speed falls in a straight line with the time since entry: from 6 m/s it is 3.3 after
    // half a second and 0.6 after one.
    Figure().Move(Figure().Forward() * (player.GetRunningSpeed() * (1 - kBraking * timer) * time::Delta()));
  }
};

}  // namespace

// Each state keeps a reference to the player, so he must outlive the machine. Each call creates
// separate states, which makes the count of catches his own.
void AddFielderStates(StateMachine& machine, MyPlayer& player) {
  constexpr float kAppealSeconds = 2;
  machine.AddState<FieldingIdle>(player);
  machine.AddState<FieldingRun>(player);
  machine.AddState<FielderWaitForBall>(player);
  machine.AddState<FieldingCatch>(player);
  machine.AddState<FieldingThrow>(player);
  machine.AddState<FielderGratification>(player);
  // Appealing needs nothing beyond the timed gesture, so the base class is registered directly
  // with its action and length.
  machine.AddState<Gesture>(player, PA_FielderAppealing, kAppealSeconds);
  machine.AddState<FielderStopRun>(player);
}

}  // namespace taviq
