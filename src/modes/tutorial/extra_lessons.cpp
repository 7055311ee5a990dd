/*
 * Puts four kinds of lesson into the tutorial's state machine: bowling, the timing meter, the
 * batsman's movement and the stumping preview. Entering a state sets up its aids on the HUD, and
 * the lessons with a leaving hook take them away there. Bowling has no such hook: it is one state
 * entered repeatedly, and the visit count picks the step. The meter and movement lessons first
 * name the action they need, then poll the manager's success flag until its event handler has set
 * it.
 */
#include "modes/tutorial/extra_lessons.h"

#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using Step = BowlingTutorialStates;

/// Null for a step that keeps the message before it.
const char* BowlingMessage(Step step) {
  switch (step) {
    case Step::PRESETS:
      return Locale::kBowlingTutFieldPreset;
    case Step::MARKER:
      return Locale::kBowlingTutMoveMarker;
    case Step::BOWLING_WAIT:
      return Locale::kBowlingTutSwipeTiming;
    case Step::FULL_LENGTH:
      return Locale::kBowlingTutSwipeDirUp;
    case Step::INSWINGER:
      return Locale::kBowlingTutSwipeDirRight;
    case Step::LEGSPIN:
      return Locale::kBowlingTutSwipeDirLeft;
    default:
      return nullptr;
  }
}

}  // namespace

void BowlingTutorial::DoBeforeEntering() {
  // The visit is already counted here: the first entry reads 1, PRESETS, and the fourth reads 4,
  // BOWLING_METER.
  const auto step = static_cast<Step>(Visit());
  if (HUD* hud = HUD::Instance()) {
    hud->EnableObjectivesHUD(false);
    if (BowlingControls* panel = hud->BowlingCtrls()) {
      if (const char* message = BowlingMessage(step)) panel->EnableTutorialMessage(message);
      if (step == Step::BOWLING_WAIT) panel->EnableSpeedSliderTuorial(true);
    }
  }
  if (HUDController* controls = Controls()) {
    // The meter step leaves the presets as they are; going from PRESETS to MARKER switches them
    // off.
    if (step != Step::BOWLING_METER) controls->EnablePresetsTutorial(step == Step::PRESETS);
    if (step == Step::BOWLING_WAIT) controls->ShowGround(false);
  }
  if (const GameMechanics* delivery = GameMechanics::Instance())
    SetActive(delivery->targetObject, step == Step::MARKER);
  // Visits 8 and 9 both hand over to the closing lesson.
  if (step == Step::DONE || step == Step::MAX) manager.SetStateTo(TutorialStates::TutorialComplete);
}

void BowlingTutorial::UpdateState() {
  // A press is reported in the fourth step alone, so taps in other steps do not count as
  // TapAnywhere.
  if (manager.IsBowlingState(Step::BOWLING_METER)) ReportTap();
}

void TimingMeterTutorial::DoBeforeEntering() {
  // The state object is reused, so the time shown must start afresh.
  realSecondsShown = 0;
  PauseGame(true);
  if (HUD* hud = HUD::Instance()) hud->HighLightTimingMeter(true);
  manager.SetupTutorialState(TutorialActions::TapAnywhere);
}

void TimingMeterTutorial::UpdateState() {
  constexpr float kReadingSeconds = 1;
  // Counted in real time, because this lesson has paused the game. Presses in the first second are
  // ignored.
  realSecondsShown += time::RealDelta();
  if (realSecondsShown < kReadingSeconds) return;
  // The tap is only queued below, so success is seen here in an update after the event has been
  // delivered.
  if (manager.isCurrentStateSuccess) return manager.SetStateTo(TutorialStates::PlayShot);
  ReportTap();
}

void TimingMeterTutorial::DoBeforeLeaving() {
  if (HUD* hud = HUD::Instance()) hud->HighLightTimingMeter(false);
}

void BatsmanMovementTutorial::DoBeforeEntering() {
  manager.SetupTutorialState(TutorialActions::MoveBatsman);
  Show(true);
}

void BatsmanMovementTutorial::UpdateState() {
  if (manager.isCurrentStateSuccess) manager.SetStateTo(TutorialStates::TutorialComplete);
}

// Entry and exit share this, so whatever is switched on here is also switched back.
void BatsmanMovementTutorial::Show(bool isShown) {
  PauseGame(isShown);
  if (HUD* hud = HUD::Instance())
    hud->ShowText(isShown,
                  "You can drag your finger LEFT / RIGHT on screen to move Player when arrows appear near player. Try "
                  "now!!");
  // He has to step about while the rest of the match stands still.
  if (const PlayerManagement* players = PlayerManagement::Instance(); players && players->batsman)
    if (Animator* animator = players->batsman->Object().GetInChildren<Animator>()) animator->realTime = isShown;
}

// This lesson inherits the empty UpdateState, so it lasts until other code changes the state.
void TutorialStumping::DoBeforeEntering() {
  if (PlayerManagement* players = PlayerManagement::Instance()) players->AssignBowlingProperties();
  if (HUDController* controls = Controls()) controls->EnableStumpingPreview(true);
}

void TutorialStumping::DoBeforeLeaving() {
  if (HUDController* controls = Controls()) controls->EnableStumpingPreview(false);
}

}  // namespace taviq
