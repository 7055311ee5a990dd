/*
 * Runs a bowler's whole turn, from standing at his mark to the release of the ball. In the usual
 * course BowlingIdle takes the tap, DirectionSelection the swing, MarkerPlacement the spot and
 * BowlingMeter the speed, after which Bowling runs him in; each asks for the next with SetStateTo.
 * SwipeBowling and BowlingMachine release the ball without a run-up. What one state chooses
 * reaches the next through Mechanics(), Marker() and Network(), not through shared members. Entry
 * resets the flags and timers that have to start afresh for each ball.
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
#include "engine/ui/widgets.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/input/input_manager.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "hud/panels/help_text.h"
#include "hud/score/match_stats_dialouge.h"
#include "match/camera/camera_manager.h"
#include "match/camera/game_camera.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/player_state.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;
using Lesson = BowlingTutorialStates;
using MarkerState = BowlingMarker::MarkerState;

/// A press on the field, and not on a button.
bool IsTap() { return input::Primary().pressed && !ui::ControlHasFocus(); }

bool IsPaused() { return Game().IsPaused(); }

// The step is compared only while the bowling tutorial is running, so outside it the lesson
// branches below are off.
bool IsLesson(Lesson step) { return Tutorial().IsBowingTutorial() && Tutorial().IsBowlingState(step); }

void AdvanceLesson() { Tutorial().SetStateTo(TutorialStates::BowlingTutorial); }

// Does nothing when there is no help panel, so the states can call it without a test.
void ShowHelp(std::string_view text, bool isTapToContinue = false) {
  if (HelpText* help = HelpText::Instance()) help->ShowText(std::string(text), isTapToContinue);
}

void OfferSideButtons(bool isOffered) {
  Hud().ShowSideSelectionBtns(isOffered);
  Hud().EnableSideSelectionInteraction(isOffered);
}

void OfferInningsButtons(bool isOffered) {
  Hud().EnableDeclareInnings(isOffered);
  Hud().ShowSkipInnings(isOffered);
}

// May give null, which is why each use below tests the result.
GameCamera* CameraOnAir() {
  const CameraManager* cameras = CameraManager::Instance();
  return cameras ? cameras->currentCamera.Get() : nullptr;
}

// Has no such test: the marker has to exist before a state that aims is entered.
BowlingMarker& Marker() { return *BowlingMarker::Instance(); }

void HushCrowd() {
  Mechanics().startbowlingAudio = true;
  Mechanics().stopbowlingAudio = false;
}

class BowlerState : public PlayerState {
 public:
  using PlayerState::PlayerState;

 protected:
  void EnableMarker() const {
    Marker().ShowMarker(true);
    if (!player.IsAIPlayer()) Marker().PlayBlinkAnim();
  }

  // The AIController is dereferenced unchecked, so the figure must carry one even when a person
  // bowls and the marker asks for a new spot.
  Vec3 PickMarker(BallLength length = BallLength::NONE, BallDirection line = BallDirection::NONE) const {
    return Figure().Get<AIController>()->PickMarker(length, line);
  }

  /// Every bowler has one of two actions.
  void ChooseAction() const { Animation().SetAngle(player.playerId % 2 == 0 ? 1 : 0); }

  static void AlertField() {
    HushCrowd();
    Players().keeper->PlayerAnimationSys().SetPlayerState(PA_KeepingIdle);
    Players().DelayedSetSlip();
  }

  static void StartCamera() {
    if (GameCamera* camera = CameraOnAir()) camera->StartBowlingAnim(true);
  }
};

/// At the top of his run-up, waiting for the tap that starts the ball.
class BowlingIdle : public BowlerState {
 public:
  explicit BowlingIdle(MyPlayer& player) : BowlerState(player, PA_BowlingIdle) {}

  void DoBeforeEntering() override {
    // The variant is drawn before SetBowlerAnimationParameters first reads it, and later updates
    // reuse it, so it stays the same for the whole wait.
    idleVariant = random::Int(0, 2);
    if (Match().isFreeHit) Hud().EnableFreeHIT(true);
    Animation().ResetTrigger("Play");
    SetBowlerAnimationParameters();
    Animation().Show(PlayerRole::PT_Bowler, PA_BowlingIdle);
    Animation().SetActualPlayerType(1);
    player.ResetBowlerPosition();
    player.EnableFakeBall(true);
    // Without this reset isPromptShown could still be true from the last ball and the prompt would
    // not come up. areMetersHidden is left alone, so the meters are not hidden again on each
    // entry.
    isSettled = isPromptShown = areChancesOffered = false;
    // With allowIdleCamera off the camera is released at once; with it on, OnTapToContinue does so
    // when the ball is started.
    if (!Game().projectSettings.allowIdleCamera) ReleaseCamera();
    Hud().CheckForVideoAvailable();
  }

  void UpdateState() override {
    // exchange hands back the old value, so the first update returns here and everything below
    // starts one frame later.
    if (!std::exchange(isSettled, true)) return;
    if (GameCamera* camera = CameraOnAir()) camera->UpdateBowlingMode(PreBallClip::kIdle);
    SetBowlerAnimationParameters();
    UpdatePrompt();
    if (!std::exchange(areMetersHidden, true)) HideMeters();

    // Special modes other than HitSixer need no tap. PA_BowlingMachine is requested second,
    // because OnTapToContinue has just requested PA_DirectionSelection.
    if (Game().IsSpecialMode() && !IsMode(GameMode::HitSixer)) {
      OnTapToContinue();
      player.SetStateTo(PA_BowlingMachine);
      return;
    }
    if (IsMode(GameMode::HitSixer) && !areChancesOffered) OfferChances(true);
    // There are three ways to start: the network event when this device bowls, at once when it
    // bats online, and a local tap otherwise.
    if (IsBowlingOnline()) {
      if (Network().curentEvent == NetEvent::TAPTOCONTINUE) OnTapToContinue();
    } else if (IsBattingOnline() || TakeTap()) {
      OnTapToContinue();
      if (AudioManager* audio = AudioManager::Instance()) audio->StopCommentary();
    }
  }

  void DoBeforeLeaving() override {
    ShowHelp("");
    OfferInningsButtons(false);
    // StartTutorial is tried only offline, and if it starts one, the shot lesson below is not set
    // as well.
    if (IsOnline() || StartTutorial()) return;
    TutorialManager& tutorial = Tutorial();
    // The lesson needs a visit to PlayShot behind it and comes up at a count of 0 or 1; a count of
    // 2 ends it.
    if (tutorial.IsBattingTutorial() && tutorial.IsStateVisited(TutorialStates::PlayShot) &&
        tutorial.GetNoOfTimesStateVisited(TutorialStates::ShotTypeTutorial) <= 1 &&
        tutorial.currentState != TutorialStates::TrailABall) {
      tutorial.SetStateTo(TutorialStates::ShotTypeTutorial);
    }
  }

 private:
  static bool IsInPlay() { return Match().CurrentState() == InGameStateType::IGS_GamePlay; }

  static void ReleaseCamera() {
    if (GameCamera* camera = CameraOnAir()) camera->OnTapToContinue();
  }

  static void HideMeters() {
    Mechanics().EnableBowlingControls(HUDControlType::SpeedControl, false);
    Mechanics().EnableBowlingControls(HUDControlType::SwingControl, false);
    Hud().ShowSideSelectionBtns(false);
  }

  void SetBowlerAnimationParameters() const {
    const BowlingStyle style = player.GetBowlingStyle();
    Animation().SetAsTaviq(style == BowlingStyle::LeftArmPace || style == BowlingStyle::LeftArmMediumPace);
    Animation().SetBowlerType(player.IsSpinner(), idleVariant);
  }

  // Shows the prompt once per spell of play. When play stops the flag drops, which readies the
  // prompt for the next spell.
  void UpdatePrompt() {
    if (!IsInPlay()) {
      ShowHelp("");
      OfferInningsButtons(false);
      isPromptShown = false;
    } else if (!std::exchange(isPromptShown, true)) {
      ShowHelp(Locale::kTapToContinue, !Match().isPlayerStatsStateNeeded);
      OfferInningsButtons(true);
      Hud().EnableBattingUI(false);
      MatchStatsDialouge* matchInfo = MatchStatsDialouge::Instance();
      // The match facts are held back while the batsman is running, and in a test match.
      if (matchInfo && Players().batsman->runState != RunState::Running && !IsMode(GameMode::TestMatch)) {
        matchInfo->ShowRandomMatchInfo(true);
      }
    }
    if (IsInTutorial()) Tutorial().isInTapToContinueScreen = isPromptShown;
  }

  // Keeps the text, the chances and the flag in step, so UpdateState can tell from the flag alone
  // whether the offer is up.
  void OfferChances(bool isOffered) {
    ShowHelp(isOffered ? Locale::kTapToContinue : "", isOffered);
    Hud().ShowEarnChances(isOffered);
    areChancesOffered = isOffered;
  }

  // An explanation on screen, or no press, ends this first. In HitSixer the offer then closes even
  // if play is not on; the next update opens it again in that case.
  bool TakeTap() {
    const bool isExplaining =
        IsInTutorial() && (BattingPanel().IsPwerShotDescriptionEnabled() || BattingPanel().IsStumpingPreviewEnabled());
    if (isExplaining || !IsTap()) return false;
    if (IsMode(GameMode::HitSixer)) {
      OfferChances(false);
    } else if (Match().isPlayerStatsStateNeeded &&
               SessionManager::Instance()->GetCurrentBattingTeam() != Game().teamB) {
      // While isPlayerStatsStateNeeded is set, a tap counts only with teamB batting.
      return false;
    }
    return IsInPlay() && !IsPaused();
  }

  // The common way out for every kind of start, with or without a finger, so it reads no input
  // itself.
  void OnTapToContinue() {
    if (Game().projectSettings.allowIdleCamera) ReleaseCamera();
    player.ChangeBowlerSide(player.bowlerCurrentSide);
    player.SetStateTo(PA_DirectionSelection);
    if (!IsInTutorial()) return;
    Tutorial().isInTapToContinueScreen = false;
    BattingPanel().EnableStumpingPreview(false);
  }

  /// The tutorial for what the user is about to do, unless he has had it.
  std::optional<TutorialType> DueTutorial() const {
    if (Players().batsman->IsAIPlayer() || IsInTutorial() || Match().isShowPlayerIntro != 0) {
      return player.IsAIPlayer() ? std::nullopt : std::optional(TutorialType::Bowling);
    }
    // A person is batting, so the way he controls the bat decides; a type other than Swipe or Tap
    // leads to no tutorial.
    if (Game().BattingControlType() == BattingControlsType::Swipe) return TutorialType::BattingSwipe;
    if (Game().BattingControlType() == BattingControlsType::Tap) return TutorialType::BattingTap;
    return std::nullopt;
  }

  // True only when a tutorial was started by this call. None due and one already finished both
  // give false.
  bool StartTutorial() const {
    const std::optional<TutorialType> due = DueTutorial();
    if (!due || Tutorial().IsTutorialFinished(*due)) return false;
    Tutorial().StartTutorial(*due);
    return true;
  }

  int idleVariant = 0;
  bool isSettled = false;  ///< His first frame at the mark has passed.
  bool isPromptShown = false;
  bool areChancesOffered = false;
  bool areMetersHidden = false;  ///< Once in a match.
};

/// Draws the computer's side of the wicket for a new over, and passes straight on.
class BowlingSideSelection : public BowlerState {
 public:
  explicit BowlingSideSelection(MyPlayer& player) : BowlerState(player, PA_BowlingSideSelection) {}

  void DoBeforeEntering() override {
    const bool isComputer = player.IsAIPlayer();
    // The remainder is 0 before the first ball and after any whole number of overs, which is when
    // a side is drawn. In between the computer keeps the side it has.
    if (isComputer && SessionManager::Instance()->GetNumberOfBallsBowled() % kBallsPerOver <= 0) {
      player.ChangeBowlerSide(random::Int(0, 2) == 1 && !IsInTutorial() ? PlayerSide::Right : PlayerSide::Left);
    }
    OfferSideButtons(!isComputer && !IsBattingOnline());
    // Moves on from inside entry, so there is no UpdateState. The computer goes to the swing next,
    // and a person to the marker.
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

    // Offline both can hold, when neither bowler nor batsman is a computer player. Online the
    // remote player's half is false, so his controls are not offered on this device.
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
      // Guards the cast: a preset below 0, or at kPresetCount and above, is ignored and the
      // current field stays.
      if (preset >= 0 && preset < kPresetCount) Players().ApplyFieldingPreset(static_cast<PresetType>(preset));
    } else {
      // The pause check applies to the tap alone; the computer goes by its timer. Frames of 0.04
      // seconds pass the 0.1 mark on the third update, at 0.12.
      const bool isChosen = (IsTap() && !IsPaused()) || (player.IsAIPlayer() && timer > kComputerThinksSeconds);
      if (!isChosen) return;
      if (player.IsAIPlayer()) BowlingPanel().PickRandomSwing();
    }
    // Whatever the swing is to be must be in place by now: the computer's random pick, or the
    // other device's choice once it is ready.
    Mechanics().SetSwing();
    player.SetStateTo(PA_MarkerPlacement);
  }

  void DoBeforeLeaving() override {
    if (IsOnline()) HelpText::Instance()->EnableWaitingText(false);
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

  void DoBeforeEntering() override {
    isSettled = false;
    // In the PRESETS lesson the marker waits for the tap that UpdateState looks for.
    if (!IsLesson(Lesson::PRESETS)) EnableMarker();
    // A lesson spot wins over who is bowling. Without one, a person gets the marker to move
    // himself and the computer gets it placed, in a tutorial at the length and line the tutorial
    // holds.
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
    // The first update finds isSettled false and ignores a tap, so a press must come in a later
    // frame to count.
    if (std::exchange(isSettled, true) && IsLesson(Lesson::PRESETS) && IsTap()) {
      EnableMarker();
      AdvanceLesson();
    }
    if (Marker().markerState == MarkerState::MS_ANIMATE_STOP) Marker().AnimateMarker(PickMarker());
    // There are two ways on: the marker is frozen, or the remote bowler's speed is already in and
    // the marker is no longer waited for.
    if (Marker().markerState == MarkerState::MS_FREEZE || (IsBattingOnline() && Network().IsSpeedReady())) {
      player.SetStateTo(PA_BowlingMeter);
    }
  }

  void DoBeforeLeaving() override {
    // After the online exit the marker may not be frozen yet, so leaving freezes it in any case.
    Marker().SwitchState(MarkerState::MS_FREEZE);
    Marker().PlaySqueezeAnim();
    BattingPanel().EnableFieldPresetModification(false);
    if (Tutorial().IsBowingTutorial()) Marker().StopTutorialAnimate();
    if (GameCamera* camera = CameraOnAir()) camera->StartBowlingIdleAnim(PreBallClip::kRunUp, PlayerSide::None);
  }

 private:
  // Gives a fixed spot for three bowling lessons and for a computer's ball in the stumping one;
  // FULL_LENGTH gives -9.1, 0, 2.74. Without a value the caller places the marker by its usual
  // rules.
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
    // The bowling device holds its clip back online, because Bowling starts it only when
    // startBowling reads 1.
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
    // Tutorials pass this check because PauseLessonInTheRed pauses the game, and the tap that ends
    // the pause is read further down.
    if (IsPaused() && !IsInTutorial()) return;
    // While this step lasts nothing can stop the meter, not even a computer bowler, as the update
    // ends here.
    if (IsLesson(Lesson::BOWLING_WAIT)) return PauseLessonInTheRed();
    if (IsLesson(Lesson::BOWLING_METER)) {
      if (!IsTap()) return;
      // The press is not used up by resuming, so IsStoppedByPerson can read the same tap and stop
      // the meter in this update.
      ResumeLesson();
    } else if (!std::exchange(isSettled, true)) {
      if (!player.IsAIPlayer()) ShowHelp(Locale::kBowlingHelpTwo);
      InputManager::Instance()->canDrag = true;
    }
    // A computer bowler gets through on his first update to come this far, without the meter being
    // read.
    if (player.IsAIPlayer() || IsStoppedByPerson()) StopMeter();
  }

 private:
  static void PauseLessonInTheRed() {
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

  // None means that no swipe lesson is on, and IsStoppedByPerson then falls back to the tap or the
  // network.
  static SwipeDirection LessonSwipe() {
    if (IsLesson(Lesson::FULL_LENGTH)) return SwipeDirection::Up;
    if (IsLesson(Lesson::INSWINGER)) return SwipeDirection::Right;
    return IsLesson(Lesson::LEGSPIN) ? SwipeDirection::Left : SwipeDirection::None;
  }

  /// The lessons that ask for a swipe hold the meter until the finger comes up.
  static bool IsLessonSwipeMade() {
    // At 0.59 it returns and the meter fills on. From 0.6 the meter is halted, and each update
    // repeats this until the finger lifts.
    if (Mechanics().GetBowlingSpeed() < 0.6f) return false;
    Mechanics().AnimateBallSpeedSelection(false);
    BowlingPanel().EnableBowlingSwipeTutorial(LessonSwipe(), true);
    if (!input::Primary().released) return false;
    if (IsLesson(Lesson::LEGSPIN)) Tutorial().SetStateTo(TutorialStates::TutorialComplete);
    return true;
  }

  static bool IsStoppedByPerson() {
    // Tested first, so that a full meter ends the wait whatever lesson or opponent is on.
    if (Mechanics().GetBowlingSpeed() == 1) return true;
    if (LessonSwipe() != SwipeDirection::None) return IsLessonSwipeMade();
    return IsBattingOnline() ? Network().IsSpeedReady() : IsTap();
  }

  // Closes the meter and sets both sides going: the bowler to his run-up and, last of all, the
  // batsman to his movement.
  void StopMeter() {
    constexpr float kOverstepMetres = 0.4f;
    ShowHelp("");
    BowlingPanel().EnableBowlingSwipeTutorial(SwipeDirection::None, false);
    Mechanics().AnimateBallSpeedSelection(false);
    player.SetStateTo(PA_Bowling);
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

/// The run-up. Its clip releases the ball, which moves him on to fielding.
class Bowling : public BowlerState {
 public:
  explicit Bowling(MyPlayer& player) : BowlerState(player, PA_Bowling) {}

  void DoBeforeEntering() override {
    constexpr float kOverstepMetres = 0.1f;
    Mechanics().isBowlideSideStump = false;
    if (Commentator* voice = Match().CommentatorVO()) voice->PlayBowlerCrowdNoice(CommentType::bowler_CrowdNoice);
    AlertField();
    // A person's ball, and any ball in a tutorial, keeps the ballType it already has.
    if (player.IsAIPlayer() && !IsInTutorial()) {
      const bool oversteps = Match().IsNoBall(SessionManager::Instance()->GetNumberOfBallsBowled());
      Mechanics().ballType = oversteps ? BallType::LegNoBall : BallType::Valid;
      if (oversteps) Figure().Move(kForward * kOverstepMetres);
    }
    timer = 0;
    isRunningIn = false;
    // The bowling device goes no further at entry. Its run is started from UpdateState, on the
    // batting device's word.
    if (IsBowlingOnline()) return;
    ChooseAction();
    RunIn();
  }

  void UpdateState() override {
    // The batting device leads an online ball by this long.
    constexpr float kOnlineLeadSeconds = 1;
    constexpr float kSkipOfferedSeconds = 1.5f;
    timer += time::Delta();
    // With frames of 0.5 seconds the second update stands at 1 and sends nothing; the third, at
    // 1.5, sets startBowling, which the bowling device waits for.
    if (IsBattingOnline() && timer > kOnlineLeadSeconds) Network().battingAttribs.startBowling = 1;
    // Offline and on the batting device RunIn was already called at entry, so isRunningIn blocks a
    // second run.
    if (!isRunningIn && Network().battingAttribs.startBowling == 1) RunIn();
    if (timer > kSkipOfferedSeconds && IsInTutorial() && Tutorial().currentState == TutorialStates::TrailABall) {
      Hud().EnableSkipTutorialButton(false);
    }
    if (!IsOnline() && !ReplaySystem::IsRecording()) ReplaySystem::StartRecording();
  }

 private:
  void RunIn() {
    // On the bowling device the timer has been counting the wait for the other side, so it goes
    // back to 0 as the run starts.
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
    // The speed alone decides: 0.9 and up is a no-ball, 0.89 is valid. The release comes after,
    // when the type is known.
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
    // Both go back to false on entry, or a later ball would set off neither the batsman nor the
    // animation.
    isAimed = isAnimated = false;
    Mechanics().SetBowlingParameters(BowlingStyle::RightArmMediumPace);
    EnableMarker();
    Marker().PlaceMarker(PickMarker());
    BowlingPanel().PickRandomSwing();
    Mechanics().SetSwing();
    InputManager::Instance()->canDrag = true;
  }

  void UpdateState() override {
    constexpr float kWindUpSeconds = 0.85f;
    constexpr float kReleaseSeconds = 1;
    // Until the match timer has been started nothing moves on, the marker's next target included.
    if (!Match().startTimer) return;
    if (Marker().markerState == MarkerState::MS_ANIMATE_STOP) Marker().AnimateMarker(PickHittableSpot());
    if (!isAimed) {
      // Each update ends here until the marker is frozen, so the time spent aiming does not count
      // towards the release.
      if (Marker().markerState != MarkerState::MS_FREEZE) return;
      isAimed = true;
      Players().batsman->SetStateTo(PA_BatsmanMovement);
    }
    timer += time::Delta();
    // Frames of 0.25 seconds give 0.25, 0.5, 0.75 and 1 after the freeze. The animation starts at
    // 1, the first value above 0.85, and the throw waits for 1.25.
    if (timer > kWindUpSeconds && !std::exchange(isAnimated, true)) Mechanics().AnimateBowlingMachine();
    if (timer > kReleaseSeconds) ThrowBall();
  }

 private:
  // Length and line are rolled apart. A 4 and then a 7 to a right-hander give FULL_LENGTH on OFF;
  // an even second roll gives STRAIGHT whichever hand he bats with.
  Vec3 PickHittableSpot() const {
    const BallLength length = Roll() % 2 == 0 ? BallLength::FULL_LENGTH : BallLength::GOOD_LENGTH;
    const BallDirection aside = Players().batsman->IsLeftHanded() ? BallDirection::LEG : BallDirection::OFF;
    return PickMarker(length, Roll() % 2 == 0 ? BallDirection::STRAIGHT : aside);
  }

  /// The release takes him out of this state.
  static void ThrowBall() {
    constexpr float kMuzzleHeight = 2;
    // Written before the release, since the type of an earlier ball could otherwise still stand.
    Mechanics().ballType = BallType::Valid;
    HushCrowd();
    Mechanics().ReleaseTheBall(WithY(Mechanics().timerModeBallInitialPos->Position(), kMuzzleHeight));
  }

  float timer = 0;
  bool isAimed = false;
  bool isAnimated = false;
};

}  // namespace

void AddBowlerStates(StateMachine& machine, MyPlayer& player) {
  machine.AddState<BowlingIdle>(player);
  machine.AddState<BowlingSideSelection>(player);
  machine.AddState<DirectionSelection>(player);
  machine.AddState<MarkerPlacement>(player);
  machine.AddState<BowlingMeter>(player);
  machine.AddState<Bowling>(player);
  machine.AddState<SwipeBowling>(player);
  machine.AddState<BowlingMachine>(player);
  // The last two actions have no class of their own and use PlayerState as it is, with the action
  // passed in.
  machine.AddState<PlayerState>(player, PA_BowlingRun);
  machine.AddState<PlayerState>(player, PA_ReleaseBall);
}

void SetDefaultPlayers() {
  const SessionManager* score = SessionManager::Instance();
  if (!score) return;
  const std::vector<int> batsmen = score->GetAvailablePlayers(SessionType::Batting);
  const std::vector<int> bowlers = score->GetAvailablePlayers(SessionType::Bowling);
  // Two batsmen and one bowler are the least it can start with. With fewer it returns before any
  // selection, and the match state does not change either.
  if (batsmen.size() < 2 || bowlers.empty()) return;
  Match().OnBatsmanSelected(batsmen[0], batsmen[1]);
  Match().OnBowlerSelected(bowlers[0]);
  Match().SetStateTo(InGameStateType::IGS_GamePlay);
}

}  // namespace taviq
