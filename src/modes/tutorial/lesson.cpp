/*
 * Gives the lessons their common access to the HUD, the input and the game's pause. The accessors
 * at the end follow the chain from the HUD down to the control schemes and give null where a link
 * is missing, in which case the helpers built on them do nothing. PauseGame and TakeTouches count
 * on their managers being there.
 */
#include "modes/tutorial/lesson.h"

#include "delivery/controls/hud_controller.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "delivery/controls/swipe_batting_control.h"
#include "delivery/controls/tap_batting_control.h"
#include "engine/input/input.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/input/input_manager.h"
#include "hud/hud.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {

// Gives 0 until the manager has entered this state for the first time.
int Lesson::Visit() const { return manager.GetNoOfTimesStateVisited(static_cast<TutorialStates>(stateID)); }

bool Lesson::IsTapTutorial() const { return manager.activeTutorial == TutorialType::BattingTap; }

void Lesson::EnableTapToggles(bool isOn) {
  if (TapBattingControl* scheme = TapScheme()) scheme->SetInteractability(isOn);
}

// Whatever is not the tap tutorial goes to the swipe scheme, also when no tutorial is active.
void Lesson::EnableSchemeToggles(bool isOn) const {
  if (IsTapTutorial())
    EnableTapToggles(isOn);
  else if (SwipeBattingControl* scheme = SwipeScheme())
    scheme->SetIntractable(isOn);
}

void Lesson::PauseGame(bool isPaused) { GameManager::Instance()->Pause(isPaused); }

void Lesson::TakeTouches(bool isOn) { InputManager::Instance()->canTakeInput = isOn; }

void Lesson::ReportTap() {
  // Queued, not applied here: the manager's success flag changes only when the event is delivered.
  if (input::Primary().pressed) events::Queue(TutorialActionDoneEvent{TutorialActions::TapAnywhere});
}

void Lesson::ShowPrompt(std::string_view text, bool isTop) {
  if (HUDControllerTutorial* aids = Aids()) aids->ShowText(true, text, isTop);
}

void Lesson::HidePrompt() {
  if (HUDControllerTutorial* aids = Aids()) aids->ShowText(false, {}, false);
}

void Lesson::CentreControls(bool toCentre) {
  if (HUDControllerTutorial* aids = Aids()) aids->HighlightSetup(toCentre);
}

void Lesson::Praise(std::string text, float seconds) {
  if (HUD* hud = HUD::Instance()) hud->StartRoutine(hud->ShowGrattification(std::move(text), seconds));
}

HUDController* Lesson::Controls() { return HUD::Instance() ? HUD::Instance()->HudController() : nullptr; }
HUDControllerTutorial* Lesson::Aids() { return Controls() ? Controls()->HudControllerTutorial() : nullptr; }
TapBattingControl* Lesson::TapScheme() { return Controls() ? Controls()->TapControlSetup() : nullptr; }
SwipeBattingControl* Lesson::SwipeScheme() { return Controls() ? Controls()->SwipeControlSetup() : nullptr; }

}  // namespace taviq
