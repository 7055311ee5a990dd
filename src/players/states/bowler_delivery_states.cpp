/*
 * Sends the ball on its way by one of three routes: a run-up, an immediate release on a swipe, or
 * a bowling machine. The run-up leaves the release to its clip, while the other two call
 * ReleaseTheBall themselves once ballType is set. Mechanics() carries the ball type and the audio
 * flags. Online, Network().battingAttribs.startBowling lets the batting device run first and then
 * tells the bowling device to follow.
 */
#include "delivery/bowling/bowling_controls.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/input/input_manager.h"
#include "hud/hud.h"
#include "match/camera/game_camera.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/ai/ai_controller.h"
#include "players/ai/tactics.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/bowler_state.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;
using MarkerState = BowlingMarker::MarkerState;

void HushCrowd() {
  Mechanics().startbowlingAudio = true;
  Mechanics().stopbowlingAudio = false;
}

// Shared by the run-up and the swipe. The bowling machine calls HushCrowd alone, so it leaves the
// keeper and the slips as they are.
void AlertField() {
  HushCrowd();
  Players().keeper->PlayerAnimationSys().SetPlayerState(PA_KeepingIdle);
  Players().DelayedSetSlip();
}

/// The run-up. Its clip releases the ball, which moves him on to fielding.
class Bowling : public BowlerState {
 public:
  explicit Bowling(MyPlayer& player) : BowlerState(player, PA_Bowling) {}

  void DoBeforeEntering() override {
    constexpr float kOverstepMetres = 0.1f;
    Mechanics().isBowlideSideStump = false;
    if (Commentator* voice = Match().CommentatorVO()) voice->PlayBowlerCrowdNoice(CommentType::bowler_CrowdNoice);
    AlertField();
    // Only a computer bowler outside a tutorial is given a ball type here. For anyone else the
    // value set earlier stands.
    if (player.IsAIPlayer() && !IsInTutorial()) {
      // His bowling rating feeds the no-ball draw, so the figure must carry an AIController.
      const bool oversteps = Match().IsNoBall(OverstepChance(Figure().Get<AIController>()->bowlingSkill.rating));
      Mechanics().ballType = oversteps ? BallType::LegNoBall : BallType::Valid;
      if (oversteps) Figure().Move(kForward * kOverstepMetres);
    }
    timer = 0;
    isRunningIn = false;
    // The bowling device stops here with isRunningIn false, and UpdateState calls RunIn once
    // startBowling reads 1.
    if (IsBowlingOnline()) return;
    ChooseAction();
    RunIn();
  }

  void UpdateState() override {
    // The batting device leads an online ball by this long.
    constexpr float kOnlineLeadSeconds = 1;
    constexpr float kSkipOfferedSeconds = 1.5f;
    timer += time::Delta();
    if (IsBattingOnline() && timer > kOnlineLeadSeconds) Network().battingAttribs.startBowling = 1;
    // isRunningIn keeps this to one start for each delivery, though the flag may read 1 on many
    // updates.
    if (!isRunningIn && Network().battingAttribs.startBowling == 1) RunIn();
    if (timer > kSkipOfferedSeconds && IsInTutorial() && Tutorial().currentState == TutorialStates::TrailABall) {
      Hud().EnableSkipTutorialButton(false);
    }
    // Asked on each update, but the recording check stops a second start. Online balls are not
    // recorded from here.
    if (!IsOnlineMatch() && !ReplaySystem::IsRecording()) ReplaySystem::StartRecording();
  }

 private:
  // Restarts the timer, so the times in UpdateState count from the start of the run and not from
  // entry.
  void RunIn() {
    timer = 0;
    isRunningIn = true;
    Show(PA_Bowling);
    Animation().PlayTrigger();
    StartCamera();
  }

  float timer = 0;
  bool isRunningIn = false;
};

/// A delivery that a swipe releases at once, with no run-up.
class SwipeBowling : public BowlerState {
 public:
  explicit SwipeBowling(MyPlayer& player) : BowlerState(player, PA_SwipeBowling) {}

  void DoBeforeEntering() override {
    // A speed of 0.9 is already a no-ball and 0.89 is valid. The type is set before the release,
    // which follows in this same method.
    Mechanics().ballType = Mechanics().GetBowlingSpeed() >= 0.9f ? BallType::LegNoBall : BallType::Valid;
    AlertField();
    Mechanics().ReleaseTheBall({});
    StartCamera();
  }

  void DoBeforeLeaving() override { BowlingPanel().EnableTutorialMessage(""); }
};

/// The machine bowls in his place, in the modes against the clock.
class BowlingMachine : public BowlerState {
 public:
  explicit BowlingMachine(MyPlayer& player) : BowlerState(player, PA_BowlingMachine) {}

  void DoBeforeEntering() override {
    timer = 0;
    isAimed = isAnimated = false;
    Mechanics().SetBowlingParameters(BowlingStyle::RightArmMediumPace);
    EnableMarker();
    // It bowls only what can be hit, from the first ball.
    Marker().PlaceMarker(PickHittableSpot());
    BowlingPanel().PickRandomSwing();
    Mechanics().SetSwing();
    InputManager::Instance()->canDrag = true;
  }

  void UpdateState() override {
    constexpr float kWindUpSeconds = 0.85f;
    constexpr float kReleaseSeconds = 1;
    if (!Match().startTimer) return;
    if (Marker().markerState == MarkerState::MS_ANIMATE_STOP) Marker().AnimateMarker(PickHittableSpot());
    // The timer does not move until the marker freezes. The batsman is set off once, on the update
    // that finds it frozen.
    if (!isAimed) {
      if (Marker().markerState != MarkerState::MS_FREEZE) return;
      isAimed = true;
      Players().batsman->SetStateTo(PA_BatsmanMovement);
    }
    timer += time::Delta();
    // With frames of 0.25 seconds the fourth update reaches 1, which starts the animation but not
    // the release, as 1 is not above 1; the fifth, at 1.25, throws.
    if (timer > kWindUpSeconds && !std::exchange(isAnimated, true)) Mechanics().AnimateBowlingMachine();
    if (timer > kReleaseSeconds) ThrowBall();
  }

 private:
  // Length and line come from separate rolls. Rolls of 3 and 5 against a left-hander give
  // GOOD_LENGTH on LEG; an even second roll gives STRAIGHT to either hand.
  Vec3 PickHittableSpot() const {
    const BallLength length = Roll() % 2 == 0 ? BallLength::FULL_LENGTH : BallLength::GOOD_LENGTH;
    const BallDirection aside = Players().batsman->IsLeftHanded() ? BallDirection::LEG : BallDirection::OFF;
    return PickMarker(length, Roll() % 2 == 0 ? BallDirection::STRAIGHT : aside);
  }

  /// The release takes him out of this state.
  static void ThrowBall() {
    // The timer is not reset here, so if he stayed in this state the next update would throw
    // again.
    constexpr float kMuzzleHeight = 2;
    Mechanics().ballType = BallType::Valid;
    HushCrowd();
    Mechanics().ReleaseTheBall(WithY(Mechanics().timerModeBallInitialPos->Position(), kMuzzleHeight));
  }

  float timer = 0;
  bool isAimed = false;
  bool isAnimated = false;
};

}  // namespace

void AddBowlerDeliveryStates(StateMachine& machine, MyPlayer& player) {
  machine.AddState<Bowling>(player);
  machine.AddState<SwipeBowling>(player);
  machine.AddState<BowlingMachine>(player);
  // These two have no steps of their own, so the plain PlayerState serves, with the action passed
  // in.
  machine.AddState<PlayerState>(player, PA_BowlingRun);
  machine.AddState<PlayerState>(player, PA_ReleaseBall);
}

}  // namespace taviq
