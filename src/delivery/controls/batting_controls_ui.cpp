/*
 * Connects the batting panel to the game for two ways of playing, taps and swipes. Input opens
 * when the event that the batsman is ready arrives and closes in ResetBattingUI, which also runs
 * whenever the panel is shown or hidden. A swipe is queued again as a batsman's swipe, while a tap
 * goes straight to shot_input. The run button works under both and switches between Run and
 * Cancel, with its object name as the only record of which it is. Elements are collected by name
 * at creation, and GetHUDObject serves the rest of the code.
 */
#include "delivery/controls/batting_controls_ui.h"

#include "delivery/controls/shot_input.h"
#include "delivery/play_context.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/particles.h"
#include "engine/ui/widgets.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/input/input_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_util.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

constexpr float kRunLessonDelaySeconds = 0.5f;

// The anchor serves as the pivot too, so the position is the distance between the same point of
// the element and of its parent. A missing element is skipped.
void Pin(const SceneObject* element, Vec2 anchor, Vec2 position) {
  ui::Rect* rect = FirstOn<ui::Rect>(element);
  if (!rect) return;
  UIUtil::SetPivotAndAnchors(*rect, anchor);
  rect->SetAnchoredPosition(position);
}

}  // namespace

void BattingControlsUI::OnCreate() {
  for (const char* name :
       {"ShotSelection", "TapControl", "ShotTypeTut", "ShotDirectionGroup", "TAP_DirSelectionTutorial"}) {
    battingHUDElements[name] = Child(this, name);
  }
  // Stored under a key of its own, because the object is called Run here and is renamed to Cancel
  // and back during play.
  SceneObject* run = battingHUDElements["RunButton"] = Child(this, "Run");
  isRunShown = run && run->ActiveSelf();
  tapControl = ChildWith<ClassicButtonControl>(this, "TapControl");
  // Buttons start locked, the hidden ones included, and each has to be released when its moment
  // comes.
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include)) button->SetInteractable(false);
  // The scene's texture is kept before the cancel picture ever replaces it, so that ShowRunFace
  // can put it back.
  if (const ui::Image* face = FirstOn<ui::Image>(run)) runButtonBG = face->texture;
  if (ui::Button* button = FirstOn<ui::Button>(run)) button->clicked.Connect(this, &BattingControlsUI::OnRunClicked);
  if (ui::Toggle* toggle = ChildWith<ui::Toggle>(this, "ShotSelection")) {
    toggle->changed.Connect(this, &BattingControlsUI::OnShotTypeChanged);
  }
}

void BattingControlsUI::OnEnable() {
  events::AddListener(this, &BattingControlsUI::OnBatsmanReady);
  events::AddListener(this, &BattingControlsUI::OnBattingHUDArrangementChanged);
  // The handler is also called directly, since a change of the setting while the panel was
  // disabled sent no event here.
  OnBattingHUDArrangementChanged({GameManager::Instance()->gameSettings.BattingHUD()});
}

void BattingControlsUI::OnStart() { SetBattingControlsType(GameManager::Instance()->BattingControlType()); }

void BattingControlsUI::OnFrame() {
  if (battingControlsType == BattingControlsType::Tap && tap.Update()) PlayShot();
}

void BattingControlsUI::OnDisable() {
  // Stops a run lesson that is still waiting for its delay.
  StopAllRoutines();
  events::RemoveListener(this, &BattingControlsUI::OnBatsmanReady);
  events::RemoveListener(this, &BattingControlsUI::OnBattingHUDArrangementChanged);
}

SceneObject* BattingControlsUI::GetHUDObject(std::string_view name) const {
  const auto element = battingHUDElements.find(name);
  // A name that was collected without finding an object counts as missing too, and both cases
  // return null with a warning.
  if (element != battingHUDElements.end() && element->second) return element->second;
  log::Warn("Could not find the HUD element : {}", name);
  return nullptr;
}

void BattingControlsUI::SetBattingControlsType(BattingControlsType type) {
  if (type == battingControlsType) return;
  // EnableBattingUI chooses its elements by the current type, so the old ones must be hidden
  // before the type changes and the new ones shown after it.
  EnableBattingUI(false);
  battingControlsType = type;
  EnableBattingUI(true);
}

void BattingControlsUI::EnableBattingUI(bool isShown) {
  if (battingControlsType == BattingControlsType::Tap) SetActive(GetHUDObject("TapControl"), isShown);
  if (battingControlsType == BattingControlsType::Swipe) {
    EnableShotTypeUI(isShown);
    SetPressable(GetHUDObject("ShotSelection"), true);
  }
  // Showing the controls doesn't open them: input stays closed until the next
  // BatsmanReadyToBatEvent.
  ResetBattingUI();
}

void BattingControlsUI::ResetBattingUI() {
  if (battingControlsType == BattingControlsType::None) return;
  InputManager::Instance()->canDrag = true;
  if (battingControlsType == BattingControlsType::Swipe) {
    events::RemoveListener(this, &BattingControlsUI::OnSwipe);
    InputManager::Instance()->showSwipeParticles = false;
    return;
  }
  tap.canTakeTapInput = false;
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include)) {
    const std::string& name = button->Object().name;
    // The run button is left alone under either of its names, because EnableRunButton decides when
    // it can be pressed.
    if (!Contains(name, "Run") && !Contains(name, "Cancel")) button->SetInteractable(false);
  }
}

// The counterpart of ResetBattingUI: it opens taps or starts listening for swipes, according to
// the type in use.
void BattingControlsUI::OnBatsmanReady(const BatsmanReadyToBatEvent&) {
  if (battingControlsType == BattingControlsType::Tap) tap.canTakeTapInput = true;
  if (battingControlsType != BattingControlsType::Swipe) return;
  InputManager::Instance()->showSwipeParticles = true;
  events::AddListener(this, &BattingControlsUI::OnSwipe);
}

void BattingControlsUI::OnSwipe(const SwipeEvent& event) { events::Queue(BatsmanSwipeEvent{event.swipeDirection}); }

void BattingControlsUI::PlayShot() { shot_input::PlayTappedShot(swipeDirection); }

void BattingControlsUI::OnBattingHUDArrangementChanged(const BattingHUDChangedEvent& event) {
  const bool isLeft = event.hudType == BattingHUDArrangement::LeftHanded;
  // Side is both the anchor and the pivot across the screen, 0 for the left edge and 1 for the
  // right. The offsets change sign with it: the shot type sits 15 inside its edge, while the
  // direction group reaches 20 beyond it.
  const float side = isLeft ? 0 : 1;
  Pin(GetHUDObject("ShotSelection"), {side, 0.5f}, {isLeft ? 15 : -15, 0});
  Pin(GetHUDObject("ShotDirectionGroup"), {side, 0}, {isLeft ? -20 : 20, 60});
  Pin(GetHUDObject("RunButton"), {side, 0.5f}, {});
}

void BattingControlsUI::EnableRunButton(bool isShown) {
  // A repeated call changes nothing, so it can't restart the blinking or the lesson's delay.
  if (!Object().IsActive() || isShown == isRunShown) return;
  // This returns before isRunShown is updated, so a later call can still show the button once the
  // tutorial allows it.
  if (play::IsBattingTutorial() && !TutorialManager::Instance()->canShowRunButton) return;
  // A button hidden as Cancel must come back as Run. OnRunClicked goes by the name, and with the
  // old one the next first press would count as a cancel.
  if (!isShown) ShowRunFace(false);
  isRunShown = isShown;
  SetPressable(GetHUDObject("RunButton"), isShown);
  SetActive(GetHUDObject("RunButton"), isShown);
  SetRunButtonBlink(isShown);
  if (play::IsBattingTutorial()) StartRoutine(StartRunButtonTutorial(kRunLessonDelaySeconds));
}

Routine BattingControlsUI::StartRunButtonTutorial(float seconds) {
  co_await Seconds(seconds);
  // Checked after the wait, because the tutorial may have ended or reached the run lesson
  // meanwhile; a lesson already visited isn't entered again.
  if (play::IsBattingTutorial() && !TutorialManager::Instance()->IsStateVisited(TutorialStates::RunTutorial)) {
    TutorialManager::Instance()->SetStateTo(TutorialStates::RunTutorial);
  }
}

void BattingControlsUI::SetRunButtonBlink(bool isOn) { SetAnimatorFlag(GetHUDObject("RunButton"), "StartBlink", isOn); }

void BattingControlsUI::ShowRunFace(bool isCancel) {
  const SceneObject* run = GetHUDObject("RunButton");
  // The name changes together with the label, and it decides what the next click means.
  UIUtil::ChaneButtonNameAndText(FirstOn<ui::Button>(run), isCancel ? "Cancel" : "Run",
                                 isCancel ? "CANCEL\nRUN" : "RUN");
  if (ui::Text* label = FirstOn<ui::Text>(run)) label->color = isCancel ? colors::kWhite : colors::kBlack;
  if (ui::Image* face = FirstOn<ui::Image>(run)) face->texture = isCancel ? cancelImg : runButtonBG;
}

void BattingControlsUI::OnRunClicked() {
  // The name is read before ShowRunFace changes it. A press on Run queues a run, shows Cancel and
  // stops the blinking; the next press queues a cancel, shows Run and blinks again.
  const bool isCancel = GetHUDObject("RunButton")->name == "Cancel";
  events::Queue(RunButtonClickedEvent{.isRunCancel = isCancel});
  ShowRunFace(!isCancel);
  SetRunButtonBlink(isCancel);
  // Only a run goes on to the tutorial and to SendBatsmenRunning; a cancel is known by its queued
  // event alone.
  if (isCancel) return;
  play::ReportToTutorial(TutorialActions::PressRunButton);
  play::SendBatsmenRunning();
}

void BattingControlsUI::OnShotTypeChanged(bool isLoft) {
  shot_input::Choose(isLoft ? ShotType::LOFT : ShotType::GROUNDED);
  WriteText(GetHUDObject("ShotSelection"), isLoft ? Locale::kLoft : Locale::kGround);
}

void BattingControlsUI::EnableShotTypeTutorial(bool isOn, std::string_view text, std::string_view objectName) {
  // Without an object name the hint is the usual one for the shot type.
  SceneObject* hint = GetHUDObject(objectName.empty() ? "ShotTypeTut" : objectName);
  WriteText(hint, text);
  SetActive(hint, isOn);
  SetPressable(GetHUDObject("ShotSelection"), isOn);
  SetAnimatorFlag(&Object(), "HighLight", isOn);
}

void BattingControlsUI::EnableShotTypeUI(bool isShown) { SetActive(GetHUDObject("ShotSelection"), isShown); }

void BattingControlsUI::SetShotType(ShotType type) {
  ui::Toggle* toggle = FirstOn<ui::Toggle>(GetHUDObject("ShotSelection"));
  if (!toggle) return;
  toggle->SetOn(type == ShotType::LOFT);
  // The toggle is locked along with the choice, so the player can't change the type that was set
  // for him.
  toggle->SetInteractable(false);
}

void BattingControlsUI::SetDirectionTo(SwipeDirection direction) {
  if (tapControl) tapControl->SwithDirectionTo(direction);
}

void BattingControlsUI::SetDirectionWheelInteractability(bool isOn) {
  if (tapControl) tapControl->SetInteractability(isOn);
}

void BattingControlsUI::SpawnClickParticle(Vec3 position, bool isLoft) {
  if (!templates::Exists(clickParticleEffect)) return;
  SceneObject& effect = *templates::Instantiate(clickParticleEffect);
  effect.SetPosition(position);
  // Only this copy turns red, for a lofted shot; a grounded one keeps the template's colours.
  if (ParticleEmitter* sparks = FirstOn<ParticleEmitter>(&effect); sparks && isLoft) sparks->palette = {colors::kRed};
}

SwipeDirection BattingControlsUI::GetRandomDir(std::span<const SwipeDirection> directions) {
  // With nothing to choose from there is no draw, and None is returned.
  return directions.empty() ? SwipeDirection::None : random::Pick(directions);
}

}  // namespace taviq
