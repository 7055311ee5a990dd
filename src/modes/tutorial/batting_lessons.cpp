/*
 * Runs the batting lessons as states of the tutorial manager, each with an entry, an update per
 * frame and an exit. A lesson names the action it waits for with SetupTutorialState, then polls
 * isCurrentStateSuccess and picks the next state with SetStateTo. Visit() decides which exercise a
 * lesson gives, so one state serves several steps, and the tap and swipe tutorials have their own
 * texts and aids. Lessons pause the game while they ask something, so each exit has to let it run
 * again and clear its prompts and highlights.
 */
#include "modes/tutorial/batting_lessons.h"

#include <utility>

#include "delivery/controls/hud_controller.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "delivery/controls/swipe_batting_control.h"
#include "delivery/controls/tap_batting_control.h"
#include "delivery/rules/shot_timing.h"
#include "engine/core/time.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

// The visits of the play-shot lesson. Only a second tutorial in one match gets past the defence, to the run.
constexpr int kFirstShot = 1, kSecondShot = 2, kDefence = 3;

constexpr float kShortPraiseSeconds = 1.5f;
constexpr float kLongPraiseSeconds = 2;

std::string PraiseFor(int visit) { return std::string(visit == kFirstShot ? Locale::kGoodShot : Locale::kGreat) + "!"; }

bool IsFrontCamera() { return GameManager::Instance()->CameraView() == CameraView::Front; }

// Null means that there is nothing to correct, and the caller then shows no new prompt.
const char* TimingAdvice(ShotTiming timing) {
  if (timing == ShotTiming::MISS) return "Try to connect the shot properly....";
  if (timing == ShotTiming::LATE) return "You are late, try to play the shot little early.";
  return timing == ShotTiming::EARLY ? "You are early, try to play the shot little late." : nullptr;
}

void ShowSkipButton(bool isShown) {
  if (HUD* hud = HUD::Instance()) hud->EnableSkipTutorialButton(isShown);
}

}  // namespace

// One exercise: the action that counts as the answer, and the text that asks for it.
struct ShotTypeTutorial::Step {
  TutorialActions action;
  const char* prompt;
};

const ShotTypeTutorial::Step& ShotTypeTutorial::CurrentStep() const {
  static constexpr Step kTapSteps[] = {
      {TutorialActions::SwipeLeft,
       "These buttons control direction of shot, \n now select Left Arrow to set the direction...."},
      {TutorialActions::SwipeRight, "Now let's give a try for different direction select RIGHT."}};
  static constexpr Step kSwipeSteps[] = {
      {TutorialActions::SetShotTypeGround, "These buttons control the type of shot. Select Ground Shot."},
      {TutorialActions::SetShotTypeLoft, Locale::kTutLoftShot}};
  // The first visit takes the first step, and any later visit the second.
  return (IsTapTutorial() ? kTapSteps : kSwipeSteps)[Visit() == 1 ? 0 : 1];
}

void ShotTypeTutorial::DoBeforeEntering() {
  if (HUD* hud = HUD::Instance()) {
    hud->ShowControl(HUDControlType::ScoreStrip, false);
    hud->EnableObjectivesHUD(false);
  }
  // The awaited action is set at once, but the pause and the prompt follow only after the delay in
  // UpdateState. Timer and flag are reset so that a later visit waits again.
  manager.SetupTutorialState(CurrentStep().action);
  timer = 0;
  isStarted = false;
}

void ShotTypeTutorial::UpdateState() {
  constexpr float kDelaySeconds = 0.5f;
  // After the start only the answer is polled. Without this branch the setup below would run in
  // each frame, and UndoAnswer would keep taking the player's choice back.
  if (isStarted) {
    if (manager.isCurrentStateSuccess) manager.SetStateTo(TutorialStates::Default);
    return;
  }
  timer += time::Delta();
  if (timer < kDelaySeconds) return;

  isStarted = true;
  PauseGame(true);
  if (HUD* hud = HUD::Instance()) hud->EnableBattingUI(true);
  // Comes before the prompt, so that the player finds the controls in a state where the requested
  // choice is a real change.
  UndoAnswer();
  CentreControls(true);
  ShowPrompt(CurrentStep().prompt);
  Highlight(true);
  EnableSchemeToggles(true);
}

void ShotTypeTutorial::DoBeforeLeaving() {
  PauseGame(false);
  CentreControls(false);
  HidePrompt();
  Highlight(false);
  if (!IsTapTutorial()) EnableSchemeToggles(false);
  TakeTouches(false);
}

// Moves the controls off the requested choice. When Ground is asked for, the shot type is set to
// loft, and the other way round. In the tap scheme the direction goes to Up, but only if the
// requested one is already selected.
void ShotTypeTutorial::UndoAnswer() const {
  const bool isFirst = Visit() == 1;
  if (!IsTapTutorial()) {
    if (SwipeBattingControl* scheme = SwipeScheme()) scheme->SetShotType(isFirst ? ShotType::LOFT : ShotType::GROUNDED);
  } else if (TapBattingControl* scheme = TapScheme()) {
    const SwipeDirection asked = isFirst ? SwipeDirection::Left : SwipeDirection::Right;
    if (scheme->currentSelectedDir == asked) scheme->SetDirectinTo(SwipeDirection::Up);
  }
}

// Stays in this lesson but waits for a connected shot instead, with the game running; UpdateState
// leaves once that succeeds.
void ShotTypeTutorial::OnClickedYes() {
  PauseGame(false);
  manager.SetupTutorialState(TutorialActions::ConnectShot);
}

// Goes straight to the loft exercise within the same visit, so Visit() does not change and
// CurrentStep() still gives the step of this visit.
void ShotTypeTutorial::OnSkipped() {
  PauseGame(false);
  ShowPrompt(Locale::kTutLoftShot);
  manager.SetupTutorialState(TutorialActions::SetShotTypeLoft);
}

// Visit() picks the button for switching off as well as on, so it must not move from the first
// visit to a later one between the two calls.
void ShotTypeTutorial::Highlight(bool isOn) const {
  const bool isFirst = Visit() == 1;
  if (!IsTapTutorial()) {
    if (HUDControllerTutorial* aids = Aids()) aids->HighlightShotType(isOn, isFirst ? "Ground" : "Loft");
  } else if (TapBattingControl* scheme = TapScheme()) {
    scheme->BlinkDirectionButton(isFirst ? SwipeDirection::Left : SwipeDirection::Right, isOn);
  }
}

// Visits one and two ask for a shot to the left and to the right, the third for a defence, and
// later ones for the shot before the run.
PlayShotTutorial::Step PlayShotTutorial::SwipeStep() const {
  switch (Visit()) {
    case kFirstShot:
      return {TutorialActions::SwipeLeft, Locale::kBattingTutOne, SwipeDirection::Left};
    case kSecondShot:
      return {TutorialActions::SwipeRight, Locale::kBattingTutOne, SwipeDirection::Right};
    case kDefence:
      // The direction that defends depends on the camera: up with the front view, down with any
      // other.
      if (IsFrontCamera()) return {TutorialActions::SwipeUp, Locale::kBattingTutUp, SwipeDirection::Up};
      return {TutorialActions::SwipeDown, Locale::kBattingTutDown, SwipeDirection::Down};
    default:
      return {TutorialActions::SwipeDownLeft, Locale::kBattingTutOne, SwipeDirection::DownLeft};
  }
}

// The first two visits teach the halves of the screen and name no direction. From the defence on a
// direction is given, which PrepareControls selects for the player.
PlayShotTutorial::Step PlayShotTutorial::TapStep() const {
  switch (Visit()) {
    case kFirstShot:
      return {TutorialActions::SetShotTypeGround, "TAP on bottom half of screen to initiate GROUND shot."};
    case kSecondShot:
      return {TutorialActions::SetShotTypeLoft,
              "Tapping on upper half of the screen initiates LOFT shot. Play LOFT shot now!"};
    case kDefence:
      if (IsFrontCamera())
        return {TutorialActions::Deffend, "TAP anywhere on Screen to Defend while UP direction is selected.",
                SwipeDirection::Up};
      return {TutorialActions::Deffend, "TAP anywhere on Screen to Defend while down direction is selected.",
              SwipeDirection::Down};
    default:
      return {TutorialActions::SetShotTypeGround, "Now lets play a ground shot!...", SwipeDirection::DownLeft};
  }
}

void PlayShotTutorial::DoBeforeEntering() {
  constexpr float kHintDelaySeconds = 1;
  // Touches stay off until the hint appears a second later, so a tap left over from the previous
  // step does not count as a shot.
  TakeTouches(false);
  PauseGame(true);
  // Chosen once and kept, because the exit has to hide the same hint that was shown, even if the
  // camera has changed by then.
  step = IsTapTutorial() ? TapStep() : SwipeStep();
  secondsToHint = kHintDelaySeconds;
  // TrailBallState judges its first try by this value, so a timing from before this lesson must
  // not linger.
  manager.prevShotTiming = ShotTiming::NONE;

  if (Visit() == kFirstShot) manager.SetNextBallType(BallDirection::STRAIGHT, BallLength::SHORT_LENGTH);
  if (Visit() == kSecondShot) manager.SetNextBallType(BallDirection::STRAIGHT, BallLength::GOOD_LENGTH);
  if (Visit() == kDefence) manager.SetNextBallType(BallDirection::OFF, BallLength::FULL_LENGTH);
  // After the defence no ball type is set here; the visit leads to a run, so the run button is
  // allowed instead.
  if (Visit() > kDefence) manager.canShowRunButton = true;

  PrepareControls();
  // The loft step is tapped on the upper half of the screen, so its prompt is not put at the top
  // like those of the other tap steps.
  ShowPrompt(step.prompt, IsTapTutorial() && step.action != TutorialActions::SetShotTypeLoft);
  manager.SetupTutorialState(step.action);
}

void PlayShotTutorial::PrepareControls() const {
  if (!IsTapTutorial()) {
    // The shot before the run is played along the ground, whatever type the player had selected
    // last.
    if (Visit() > kDefence && SwipeScheme()) SwipeScheme()->SetShotType(ShotType::GROUNDED);
  } else if (step.direction != SwipeDirection::None && TapScheme()) {
    // With the direction selected for him and the toggles locked, the player has only the tap left
    // to do.
    TapScheme()->SetDirectinTo(step.direction);
    EnableTapToggles(false);
  }
}

void PlayShotTutorial::UpdateState() {
  // Counts in real time because the lesson is entered with the game paused. Resetting the optional
  // afterwards makes the hint appear once per visit.
  if (secondsToHint) *secondsToHint -= time::RealDelta();
  if (secondsToHint && *secondsToHint < 0) {
    secondsToHint.reset();
    ShowHint(true);
    TakeTouches(true);
  }
  if (manager.isCurrentStateSuccess) MoveOn();
}

// The defence can be tapped anywhere, so the tap tutorial marks no area for it. Hiding is passed
// on for each step.
void PlayShotTutorial::ShowHint(bool isShown) const {
  HUDControllerTutorial* aids = Aids();
  if (!aids) return;
  if (!IsTapTutorial())
    aids->HighLightSwipeInfo(step.direction, isShown, step.prompt);
  else if (!isShown || step.action != TutorialActions::Deffend)
    aids->HighlightTapArea(isShown, step.action == TutorialActions::SetShotTypeLoft);
}

// The defence ends the tutorial, and a later visit returns to the default state. The first two
// visits earn praise and lead to trial balls, except in the Pendro edition, which has none.
void PlayShotTutorial::MoveOn() {
  if (Visit() == kDefence) return manager.SetStateTo(TutorialStates::TutorialComplete);
  if (Visit() > kDefence) {
    TakeTouches(false);
    return manager.SetStateTo(TutorialStates::Default);
  }
  Praise(PraiseFor(Visit()), kShortPraiseSeconds);
  const bool hasTrialBalls = Edition() != GameType::Pendro;
  manager.SetStateTo(hasTrialBalls ? TutorialStates::TrailABall : TutorialStates::Default);
}

void PlayShotTutorial::DoBeforeLeaving() {
  PauseGame(false);
  // Undoes the lock of PrepareControls, which the tap tutorial sets only for steps with a
  // direction, that is from the defence on.
  if (IsTapTutorial() && Visit() >= kDefence) EnableTapToggles(true);
  ShowHint(false);
  HidePrompt();
}

void TrailBallState::DoBeforeEntering() {
  manager.SetNextBallType(BallDirection::STRAIGHT, BallLength::GOOD_LENGTH);
  manager.SetupTutorialState(TutorialActions::ConnectShot);
  secondsSinceSuccess = 0;
  isAnnounced = false;
  // The shot that answered the lesson is the first try, although it was judged a moment before this state began.
  manager.noOfShotsPlayed = 1;
  // A well timed answer to the lesson passes this state too: after the short delay in UpdateState
  // comes the praise, with no further ball needed. It is set after SetupTutorialState, so this
  // judgement is the one that UpdateState sees.
  manager.isCurrentStateSuccess = IsWellTimed(manager.prevShotTiming);
}

void TrailBallState::UpdateState() {
  constexpr float kPraiseDelaySeconds = 0.5f;
  // Advice belongs to the break between balls, so the prompt is cleared as soon as play goes on.
  if (manager.isInTapToContinueScreen)
    CoachBetweenBalls();
  else
    HidePrompt();

  if (!manager.isCurrentStateSuccess) return;
  secondsSinceSuccess += time::Delta();
  if (secondsSinceSuccess <= kPraiseDelaySeconds) return;
  Praise(PraiseFor(Visit()), kLongPraiseSeconds);
  manager.SetStateTo(TutorialStates::Default);
}

void TrailBallState::CoachBetweenBalls() {
  ShowSkipButton(true);
  // The exchange sets the flag while testing it, so the call to play is made once per visit
  // although this runs in each frame of the break.
  if (!std::exchange(isAnnounced, true)) Praise("YOUR TURN!", kShortPraiseSeconds);
  // Entry sets the count to 1, so the first advice comes when it reaches 2. It is then put back to
  // 0 and has to climb by two before the next advice.
  if (manager.noOfShotsPlayed <= 1) return;
  manager.noOfShotsPlayed = 0;
  if (const char* advice = TimingAdvice(manager.prevShotTiming)) ShowPrompt(advice);
}

void TrailBallState::DoBeforeLeaving() {
  EnableTapToggles(false);
  ShowSkipButton(false);
  TakeTouches(false);
}

// The lesson goes from the ball in play to the request to run, the running and the request to
// cancel. The first and third phases wait on the timer, the other two on the player.
void RunButtonTutorial::DoBeforeEntering() { Wait(Phase::BallInPlay); }

void RunButtonTutorial::UpdateState() {
  constexpr float kSecondsBeforeRun = 1.5f, kSecondsBeforeCancel = 0.8f;
  // The ball may be dead before the lesson is through, and there would be no button to answer it with.
  if (Controls() && !Controls()->IsRunButtonShown()) return manager.SetStateTo(TutorialStates::TutorialComplete);
  timer += time::Delta();
  switch (phase) {
    case Phase::BallInPlay:
      if (timer > kSecondsBeforeRun) Ask(Phase::AskedToRun, "You can press RUN button to initiate a Run.", false);
      break;
    case Phase::AskedToRun:
      if (!manager.isCurrentStateSuccess) break;
      PlayOn();
      // Restarts the timer, so the 0.8 seconds count from the moment the run was called and not
      // from the start of the lesson.
      Wait(Phase::Running);
      break;
    case Phase::Running:
      if (timer > kSecondsBeforeCancel)
        Ask(Phase::AskedToCancel, "By tapping Cancel Run button will cancel the run before crossing mid-pitch.", true);
      break;
    case Phase::AskedToCancel:
      if (manager.isCurrentStateSuccess) return manager.SetStateTo(TutorialStates::TutorialComplete);
  }
  // Comes after the switch, so a phase entered in this frame already counts. The button answers
  // only while the lesson is asking for it; a press at another time would start or cancel a run
  // too early.
  if (Controls()) Controls()->SetRunToggleInteractability(phase == Phase::AskedToRun || phase == Phase::AskedToCancel);
}

void RunButtonTutorial::DoBeforeLeaving() {
  // The lesson can end in the middle of a question, when the ball is dead, and the game would
  // otherwise stay paused with the prompt showing.
  PlayOn();
  if (Controls()) Controls()->SetRunToggleInteractability(true);
}

// Both questions wait for the same action, because the run button also cancels the run.
void RunButtonTutorial::Ask(Phase next, std::string_view prompt, bool isTop) {
  phase = next;
  PauseGame(true);
  CentreControls(true);
  ShowPrompt(prompt, isTop);
  manager.SetupTutorialState(TutorialActions::PressRunButton);
}

void RunButtonTutorial::Wait(Phase next) {
  phase = next;
  timer = 0;
}

void RunButtonTutorial::PlayOn() {
  PauseGame(false);
  CentreControls(false);
  HidePrompt();
}

void TutorialComplete::DoBeforeEntering() {
  // Gives back the controls and touches that earlier lessons may have locked.
  EnableSchemeToggles(true);
  TakeTouches(true);
}

void TutorialComplete::UpdateState() {
  const PlayerManagement* players = PlayerManagement::Instance();
  // The closing steps wait until the bowler is idle; if there is no bowler, nothing is waited for.
  if (players && players->bowler && players->bowler->CurrentPlayerAction() != PlayerAction::PA_BowlingIdle) return;
  if (HUDController* controls = Controls()) {
    if (!controls->IsPwerShotDescriptionEnabled()) controls->EnablePowershotDescription(true);
    if (controls->IsPwerShotDescriptionEnabled()) return;
  }

  Praise(Locale::kTutCompleteWellDone, kLongPraiseSeconds);
  manager.SetTutorialStatus(manager.activeTutorial, true);
  if (HUD* hud = HUD::Instance()) {
    hud->SetBottomBarActive(true);
    // Brings back the objectives that ShotTypeTutorial hid on entry.
    hud->EnableObjectivesHUD(true);
  }
  manager.SetStateTo(TutorialStates::Default);
}

}  // namespace taviq
