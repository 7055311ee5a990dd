/*
 * Takes a bowler from choosing his side to stopping the speed meter, in four states that hand over
 * to each other with SetStateTo. DirectionSelection fixes the swing, MarkerPlacement waits for the
 * marker to freeze, and BowlingMeter ends by starting both the run-up and the batsman. A step can
 * be driven by a person on this device, by the computer or by the other device through Network(),
 * and the branches sort out which. The states themselves keep only a timer or a first-frame flag;
 * the choices pass between them through Mechanics() and Marker().
 */
#include <optional>

#include "delivery/bowling/bowling_controls.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "framework/input/input_manager.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "hud/panels/help_text.h"
#include "match/camera/game_camera.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/bowler_state.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;
using Lesson = BowlingTutorialStates;
using MarkerState = BowlingMarker::MarkerState;

bool IsLesson(Lesson step) { return Tutorial().IsBowingTutorial() && Tutorial().IsBowlingState(step); }

// Sets the same tutorial state every time, so the next lesson step is decided by the tutorial
// manager and not by the callers here.
void AdvanceLesson() { Tutorial().SetStateTo(TutorialStates::BowlingTutorial); }

void OfferSideButtons(bool isOffered) {
  Hud().ShowSideSelectionBtns(isOffered);
  Hud().EnableSideSelectionInteraction(isOffered);
}

/// Draws the computer's side of the wicket for a new over, and passes straight on.
class BowlingSideSelection : public BowlerState {
 public:
  explicit BowlingSideSelection(MyPlayer& player) : BowlerState(player, PA_BowlingSideSelection) {}

  void DoBeforeEntering() override {
    const bool isComputer = player.IsAIPlayer();
    // With no balls bowled the remainder is 0, as it is after any whole number of overs, and a
    // side is drawn. In mid-over it is above 0 and the computer keeps its side.
    if (isComputer && SessionManager::Instance()->GetNumberOfBallsBowled() % kBallsPerOver <= 0) {
      player.ChangeBowlerSide(random::Int(0, 2) == 1 && !IsInTutorial() ? PlayerSide::Right : PlayerSide::Left);
    }
    OfferSideButtons(!isComputer && !IsBattingOnline());
    // The next state is asked for during entry, so this state needs no update of its own.
    player.SetStateTo(isComputer ? PA_DirectionSelection : PA_MarkerPlacement);
  }
};

/// The swing meter runs, and the side and the field can be changed.
class DirectionSelection : public BowlerState {
 public:
  explicit DirectionSelection(MyPlayer& player) : BowlerState(player, PA_DirectionSelection) {}

  void DoBeforeEntering() override {
    timer = 0;
    if (IsBattingOnline() && Network().curentEvent == NetEvent::WAIT_FOR_TURN)
      HelpText::Instance()->EnableWaitingText(true);
    Mechanics().AnimateDirectionSelection(true, player.GetSwingControlSpeed());
    Mechanics().EnableBowlingControls(HUDControlType::SwingControl, !IsBattingOnline());
    Mechanics().EnableBowlingControls(HUDControlType::SpeedControl, false);

    // Not being a computer player is not enough online: when this device bats, the bowler is
    // driven from the other one, so the help, field and side buttons stay off.
    const bool userBowls = !player.IsAIPlayer() && !IsBattingOnline();
    const bool userBats = !Players().batsman->IsAIPlayer() && !IsBowlingOnline();
    if (player.IsAIPlayer()) Hud().EnableBattingUI(!IsBowlingOnline());
    if (userBowls) ShowHelp(Locale::kBowlingHelpOne);
    Hud().ShowControl(HUDControlType::BattingControls, userBats);
    BattingPanel().EnableFieldPresetModification(userBowls);
    if (userBowls) OfferSideButtons(true);
  }

  void UpdateState() override {
    constexpr float kComputerThinksSeconds = 0.1f;
    timer += time::Delta();
    if (IsBattingOnline()) {
      if (!Network().IsSwingReady()) return;
      const int preset = Network().bowlingAtrributes.preset;
      // The preset number comes from the other device, so it is checked before the cast; one
      // outside the range leaves the field as it is.
      if (preset >= 0 && preset < kPresetCount) Players().ApplyFieldingPreset(static_cast<PresetType>(preset));
    } else {
      // At 0.04 seconds a frame the third update brings the timer to 0.12, past 0.1, and the
      // computer chooses.
      const bool isChosen = (IsTap() && !IsPaused()) || (player.IsAIPlayer() && timer > kComputerThinksSeconds);
      if (!isChosen) return;
      if (player.IsAIPlayer()) BowlingPanel().PickRandomSwing();
    }
    Mechanics().SetSwing();
    player.SetStateTo(PA_MarkerPlacement);
  }

  void DoBeforeLeaving() override {
    if (IsOnlineMatch()) HelpText::Instance()->EnableWaitingText(false);
    ShowHelp("");
    Mechanics().AnimateDirectionSelection(false);
    OfferSideButtons(false);
  }

 private:
  float timer = 0;
};

/// The marker is dragged, or slides, to where the ball will pitch.
class MarkerPlacement : public BowlerState {
 public:
  explicit MarkerPlacement(MyPlayer& player) : BowlerState(player, PA_MarkerPlacement) {}

  // A lesson's fixed spot goes first, then a person's free marker, and last the computer's own
  // pick. In the PRESETS lesson the marker is shown later, on a tap in UpdateState.
  void DoBeforeEntering() override {
    isSettled = false;
    if (!IsLesson(Lesson::PRESETS)) EnableMarker();
    if (const std::optional<Vec3> spot = LessonSpot()) {
      Marker().PlaceMarker(*spot);
    } else if (!player.IsAIPlayer()) {
      Marker().SetScaling(1);
      if (!IsBattingOnline()) ShowHelp(Locale::kBowlingHelpThree);
    } else {
      Marker().PlaceMarker(IsInTutorial() ? PickMarker(Tutorial().ballLength, Tutorial().ballLine) : PickMarker());
    }
  }

  void UpdateState() override {
    // exchange returns the old value, so the first update only sets the flag, and a tap in that
    // frame does not advance the lesson.
    if (std::exchange(isSettled, true) && IsLesson(Lesson::PRESETS) && IsTap()) {
      EnableMarker();
      AdvanceLesson();
    }
    // PickMarker dereferences the figure's AIController, so the figure needs one here whoever
    // controls him.
    if (Marker().markerState == MarkerState::MS_ANIMATE_STOP) Marker().AnimateMarker(PickMarker());
    // The match settings can hand the ball to the computer while the marker waits for a finger.
    if (player.IsAIPlayer() && Marker().markerState == MarkerState::MS_ANIMATE) Marker().PlaceMarker(PickMarker());
    // Online the speed may arrive before the marker here has frozen, and then the state moves on
    // without waiting for it.
    if (Marker().markerState == MarkerState::MS_FREEZE || (IsBattingOnline() && Network().IsSpeedReady())) {
      player.SetStateTo(PA_BowlingMeter);
    }
  }

  void DoBeforeLeaving() override {
    // Needed for the online exit, which can leave the marker still moving.
    Marker().SwitchState(MarkerState::MS_FREEZE);
    Marker().PlaySqueezeAnim();
    BattingPanel().EnableFieldPresetModification(false);
    if (Tutorial().IsBowingTutorial()) Marker().StopTutorialAnimate();
    if (GameCamera* camera = CameraOnAir()) camera->StartBowlingIdleAnim(PreBallClip::kRunUp, PlayerSide::None);
  }

 private:
  // No value means that no lesson claims the marker. The LEGSPIN step gives -8.4, 0, 2.6 whoever
  // bowls, while the stumping spot also asks for a computer bowler.
  std::optional<Vec3> LessonSpot() const {
    if (IsLesson(Lesson::INSWINGER)) return Vec3{-9.42f, 0, 2.89f};
    if (IsLesson(Lesson::LEGSPIN)) return Vec3{-8.4f, 0, 2.6f};
    if (IsLesson(Lesson::FULL_LENGTH)) return Vec3{-9.1f, 0, 2.74f};
    if (player.IsAIPlayer() && Tutorial().currentState == TutorialStates::Stumping) return Vec3{-9.82f, 0, 2.89f};
    return std::nullopt;
  }

  bool isSettled = false;
};

/// The speed meter fills until it is stopped.
class BowlingMeter : public BowlerState {
 public:
  explicit BowlingMeter(MyPlayer& player) : BowlerState(player, PA_BowlingMeter) {}

  void DoBeforeEntering() override {
    // When this device bowls online the clip is left out here; Bowling starts it once the batting
    // device gives the word.
    if (!IsBowlingOnline()) {
      ChooseAction();
      Animation().PlayTrigger();
    }
    Mechanics().EnableBowlingControls(HUDControlType::SpeedControl, !IsBattingOnline());
    Mechanics().AnimateBallSpeedSelection(true, player.GetBowlingControlSpeed(),
                                          player.IsAIPlayer() ? random::Float(0.75f, 1) : 1);
    isSettled = false;
    if (IsLesson(Lesson::MARKER) || IsLesson(Lesson::BOWLING_METER)) AdvanceLesson();
  }

  void UpdateState() override {
    // A lesson pauses the game and then waits for a tap, so a tutorial must keep updating while
    // paused or it could not resume.
    if (IsPaused() && !IsInTutorial()) return;
    if (IsLesson(Lesson::BOWLING_WAIT)) return PauseLessonInTheRed();
    if (IsLesson(Lesson::BOWLING_METER)) {
      if (!IsTap()) return;
      // Resuming does not use up the press, so the same tap can go on to IsStoppedByPerson and
      // stop the meter.
      ResumeLesson();
    } else if (!std::exchange(isSettled, true)) {
      if (!player.IsAIPlayer()) ShowHelp(Locale::kBowlingHelpTwo);
      InputManager::Instance()->canDrag = true;
    }
    // The computer does not wait for the meter to fill; its first update to reach this line stops
    // it.
    if (player.IsAIPlayer() || IsStoppedByPerson()) StopMeter();
  }

 private:
  static void PauseLessonInTheRed() {
    // At 0.79 the meter runs on; at 0.8 the game pauses and the lesson moves on.
    if (Mechanics().GetBowlingSpeed() < 0.8f) return;
    Game().Pause(true);
    AdvanceLesson();
  }

  void ResumeLesson() const {
    BattingPanel().ShowGround(true);
    player.EnableFakeBall(false);
    BowlingPanel().EnableSpeedSliderTuorial(false);
    Mechanics().EnableBowlingControls(HUDControlType::SpeedControl, false);
    Game().Pause(false);
    Match().SetStateTo(InGameStateType::IGS_UI);
  }

  static SwipeDirection LessonSwipe() {
    if (IsLesson(Lesson::FULL_LENGTH)) return SwipeDirection::Up;
    if (IsLesson(Lesson::INSWINGER)) return SwipeDirection::Right;
    return IsLesson(Lesson::LEGSPIN) ? SwipeDirection::Left : SwipeDirection::None;
  }

  /// The lessons that ask for a swipe hold the meter until the finger comes up.
  static bool IsLessonSwipeMade() {
    // Below 0.6 nothing happens. From 0.6 up the meter is halted and the hint shown on each update
    // until the release, so a meter caught at 0.62 waits there.
    if (Mechanics().GetBowlingSpeed() < 0.6f) return false;
    Mechanics().AnimateBallSpeedSelection(false);
    BowlingPanel().EnableBowlingSwipeTutorial(LessonSwipe(), true);
    if (!input::Primary().released) return false;
    if (IsLesson(Lesson::LEGSPIN)) Tutorial().SetStateTo(TutorialStates::TutorialComplete);
    return true;
  }

  static bool IsStoppedByPerson() {
    // A full meter ends the wait even in a swipe lesson, so this check comes before the others.
    if (Mechanics().GetBowlingSpeed() == 1) return true;
    if (LessonSwipe() != SwipeDirection::None) return IsLessonSwipeMade();
    return IsBattingOnline() ? Network().IsSpeedReady() : IsTap();
  }

  void StopMeter() {
    constexpr float kOverstepMetres = 0.4f;
    ShowHelp("");
    BowlingPanel().EnableBowlingSwipeTutorial(SwipeDirection::None, false);
    Mechanics().AnimateBallSpeedSelection(false);
    player.SetStateTo(PA_Bowling);
    // Batting online and bowling as a person each have their own call for the speed; the computer
    // gets neither.
    if (IsBattingOnline()) {
      Mechanics().SetBowlingSpeedMultiplayer();
    } else if (!player.IsAIPlayer()) {
      Mechanics().SetBowlingSpeed();
    }
    if (Mechanics().ballType == BallType::LegNoBall) Figure().Move(kForward * kOverstepMetres);
    Players().batsman->SetStateTo(PA_BatsmanMovement);
  }

  bool isSettled = false;
};

}  // namespace

void AddBowlerAimingStates(StateMachine& machine, MyPlayer& player) {
  machine.AddState<BowlingSideSelection>(player);
  machine.AddState<DirectionSelection>(player);
  machine.AddState<MarkerPlacement>(player);
  machine.AddState<BowlingMeter>(player);
}

}  // namespace taviq
