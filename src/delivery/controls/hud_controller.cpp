/*
 * Routes touches to one batting scheme and manages the run button, the field map and the
 * explanations that stop time. Swipe and tap events arrive while this component is enabled and go
 * to the current scheme only if its controlType matches. shownScheme is the one EnableBattingHUD
 * shows and hides, while currentBattingControl is the one that gets input, and it stays set when
 * the scheme is hidden. Showing the run button hides the scheme and tells it that the batsman is
 * no longer ready.
 */
#include "delivery/controls/hud_controller.h"

#include "data/save_manager.h"
#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "delivery/controls/power_shot_ingame_ui.h"
#include "delivery/controls/swipe_batting_control.h"
#include "delivery/controls/tap_batting_control.h"
#include "delivery/field_map/fielders_setup_ui.h"
#include "delivery/field_map/preset_group_ui.h"
#include "delivery/play_context.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_util.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

constexpr const char* kPowerShotExplainedKey = "powershotDescShown";
// Distance from the bottom corner; x changes sign for the right corner.
constexpr Vec2 kCornerOffset{50, 100};

// Searches again on each call and includes inactive objects, so hidden parts are found too.
// Callers must expect null.
template <class T>
T* PartOf(const Component& owner) {
  return owner.Object().GetInChildren<T>(Inactive::Include);
}

}  // namespace

void HUDController::OnCreate() {
  // Looked up by name once and then kept, because the button is called "CANCEL" while a run can be
  // called off.
  runButton = ChildWith<ui::Button>(this, "RUN");
  powerShotDescription = Child(this, "PowershotDescription");
  stumpingPreview = Child(this, "StumpingPreview");
  if (runButton) runButton->clicked.Connect(this, &HUDController::OnRunButtonClicked);
  if (ui::Button* ok = ChildWith<ui::Button>(this, "PowershotDescOk")) {
    ok->clicked.Connect(this, &HUDController::OnPowershotDescriptionRead);
  }
  if (ui::Button* ok = ChildWith<ui::Button>(this, "StumpingOk")) {
    ok->clicked.Connect(this, [this] {
      EnableStumpingPreview(false);
      time::SetScale(1);
    });
  }
}

void HUDController::OnEnable() {
  events::AddListener(this, &HUDController::OnSwipe);
  events::AddListener(this, &HUDController::OnTap);
  events::AddListener(this, &HUDController::OnBatsmanReady);

  // A human striker with the tap setting gets the larger scale of 0.9; the swipe setting or a
  // computer striker gives 0.8. Without a striker the scale stays as it was.
  if (const ui::Rect* setup = CompleteSetup(); setup && play::Striker()) {
    const bool isRing = GameManager::Instance()->BattingControlType() == BattingControlsType::Tap;
    setup->Object().SetLocalScale(Vec3(isRing && !play::IsComputer(play::Striker()) ? 0.9f : 0.8f));
  }
  // In the special modes the map's parent is shown for Dominator alone; other modes leave it
  // untouched here.
  if (const FieldersSetupUI* map = FielderSetupUI(); map && IsSpecialMode()) {
    SetActive(map->Object().Parent(), IsMode(GameMode::Dominator));
  }
}

void HUDController::OnDisable() {
  events::RemoveListener(this, &HUDController::OnSwipe);
  events::RemoveListener(this, &HUDController::OnTap);
  events::RemoveListener(this, &HUDController::OnBatsmanReady);
}

void HUDController::OnSwipe(const SwipeEvent& event) {
  BattingInputControl* scheme = CurrentBattingControl();
  if (scheme && scheme->controlType == BattingControlsType::Swipe) scheme->OnSwipe(event);
}

void HUDController::OnTap(const TAPEvent& event) {
  BattingInputControl* scheme = CurrentBattingControl();
  if (scheme && scheme->controlType == BattingControlsType::Tap) scheme->OnTap(event);
}

void HUDController::OnBatsmanReady(const BatsmanReadyToBatEvent& event) {
  if (BattingInputControl* scheme = CurrentBattingControl()) scheme->OnReadyToTakeInput(event.isReady);
}

void HUDController::EnableBattingHUD(bool isShown) {
  if (!InGameManager::Instance()) return;
  // The previous scheme is hidden before the setting is read, so a changed setting never leaves
  // two schemes on show. A setting that is neither tap nor swipe keeps the previous one.
  SetActive(shownScheme, false);
  const BattingControlsType setting = GameManager::Instance()->BattingControlType();
  if (setting == BattingControlsType::Tap) shownScheme = TapControlSetup();
  if (setting == BattingControlsType::Swipe) shownScheme = SwipeControlSetup();
  SetActive(shownScheme, isShown);
  SetActive(PowershotSetUp(), isShown);
  // The special modes may never show a scheme, but they still bat with one.
  if (shownScheme) currentBattingControl = shownScheme;
}

void HUDController::ToggleBattingControlImages(bool isShown) {
  if (!shownScheme) return;
  // Only the children are switched. The scheme's own object stays as it is, so it remains the
  // current control and can still be handed touches.
  for (SceneObject* part : shownScheme->Object().Children()) part->SetActive(isShown);
}

// In a batting tutorial nothing happens, not even hiding, until canShowRunButton is set. The
// special modes skip the button itself but still stop the batting input.
void HUDController::EnableRunButton(bool isShown) {
  if (play::IsBattingTutorial() && !TutorialManager::Instance()->canShowRunButton) return;
  if (!IsSpecialMode()) {
    if (isShown && CurrentBattingControl()) EnableBattingHUD(false);
    // Puts the face back to "RUN", since the last use may have ended on "CANCEL".
    SwithRunButton(false);
    SetActive(runButton, isShown);
    SetRunButtonPulse(isShown);
  }
  if (!isShown) return;
  // Called directly rather than as an event, so the current scheme stops taking input at once. It
  // still gets the call after being hidden above, because hiding does not clear
  // currentBattingControl.
  OnBatsmanReady({.isReady = false});
  if (play::IsBattingTutorial() && !TutorialManager::Instance()->IsStateVisited(TutorialStates::RunTutorial)) {
    TutorialManager::Instance()->SetStateTo(TutorialStates::RunTutorial);
  }
}

bool HUDController::IsRunButtonShown() const { return runButton && runButton->Object().ActiveSelf(); }

// The object's name doubles as the button's state: OnRunButtonClicked reads it to tell a run from
// a cancel.
void HUDController::SwithRunButton(bool isCancel) {
  if (!runButton) return;
  UIUtil::ChaneButtonNameAndText(runButton, isCancel ? "CANCEL" : "RUN", isCancel ? Locale::kCancel : Locale::kRun);
  if (ui::Image* face = runButton->Object().Get<ui::Image>()) face->color = isCancel ? cancelRunColor : runColor;
}

void HUDController::SetRunButtonPulse(bool isOn) {
  if (runButton) SetAnimatorFlag(&runButton->Object(), "Animate", isOn);
}

void HUDController::OnRunButtonClicked() {
  // Must be read before SwithRunButton changes the name. A press on "RUN" gives false: the face
  // turns to "CANCEL", the pulse stops and the batsmen are sent. The next press gives true: the
  // face returns to "RUN", the pulse resumes and nobody is sent.
  const bool isCancel = runButton->Object().name == "CANCEL";
  SwithRunButton(!isCancel);
  SetRunButtonPulse(isCancel);
  // Batsmen who are not running yet do not listen, so the first press moves them through their state alone.
  events::Queue(RunButtonClickedEvent{.isRunCancel = isCancel});
  if (!isCancel) play::SendBatsmenRunning();
  play::ReportToTutorial(TutorialActions::PressRunButton);
  if (IsBattingOnline()) NetworkEventManager::Instance()->OnRunButtonClicked(isCancel);
}

void HUDController::SetRunToggleInteractability(bool isOn) {
  if (runButton) runButton->SetInteractable(isOn);
}

// Left gives pivot (0, 0) and position (50, 100); right gives pivot (1, 0) and position (-50,
// 100), so the offset points into the screen on both sides.
void HUDController::OnHUDReArranged(bool isLeft) {
  ui::Rect* setup = CompleteSetup();
  if (!setup) return;
  UIUtil::SetPivotAndAnchors(*setup, {isLeft ? 0 : 1, 0});
  setup->SetAnchoredPosition({isLeft ? kCornerOffset.x : -kCornerOffset.x, kCornerOffset.y});
  // The lesson overlay remembers where the controls belong, so it must learn the new corner or its
  // next slide back would end in the old one.
  if (HUDControllerTutorial* overlay = HudControllerTutorial()) {
    overlay->initialSetupPivot = setup->Pivot();
    overlay->iniSetupPosition = setup->AnchoredPosition();
  }
}

void HUDController::ShowGround(bool isShown) { ShowChild(this, "GroundMini", isShown); }

void HUDController::EnableFieldPresetModification(bool isShown) { SetActive(FielderPresets(), isShown); }

void HUDController::RefreshFieldersPreset() {
  if (FieldersSetupUI* map = FielderSetupUI(); map && map->Object().IsActive()) map->RefreshFieldersUIPos();
}

void HUDController::EnablePresetsTutorial(bool isShown) {
  const HUD* hud = HUD::Instance();
  if (BowlingControls* panel = hud ? hud->BowlingCtrls() : nullptr) panel->EnableTutorialBG(isShown);
  ShowChild(this, "PresetTutorial", isShown);
}

void HUDController::EnableStumpingPreview(bool isShown) {
  // Time stops only if there is a preview to show, as its OK button is what starts time again.
  // Passing false hides the preview without touching the time scale.
  if (stumpingPreview && isShown) time::SetScale(0);
  SetActive(stumpingPreview, isShown);
}

bool HUDController::IsStumpingPreviewEnabled() const { return stumpingPreview && stumpingPreview->ActiveSelf(); }

void HUDController::EnablePowershotDescription(bool isShown) {
  if (!isShown) return SetActive(powerShotDescription, false);
  // The key is written on acknowledgement, not on display, so a description that was never
  // confirmed appears again.
  if (!powerShotDescription || SaveManager::GetBool(kPowerShotExplainedKey)) return;
  time::SetScale(0);
  powerShotDescription->SetActive(true);
  // Shows the switch that the description is about; acknowledging it hides the switch again.
  SetActive(PowershotSetUp(), true);
}

bool HUDController::IsPwerShotDescriptionEnabled() const {
  return powerShotDescription && powerShotDescription->ActiveSelf();
}

// Undoes what EnablePowershotDescription set up, and stores the key so that later calls return
// before stopping time. The match is moved to IGS_UI before time runs again.
void HUDController::OnPowershotDescriptionRead() {
  EnablePowershotDescription(false);
  SetActive(PowershotSetUp(), false);
  SaveManager::SetBool(kPowerShotExplainedKey, true);
  if (InGameManager* match = InGameManager::Instance()) match->SetStateTo(InGameStateType::IGS_UI);
  time::SetScale(1);
}

FieldersSetupUI* HUDController::FielderSetupUI() const { return PartOf<FieldersSetupUI>(*this); }

PresetGroupUI* HUDController::FielderPresets() const { return PartOf<PresetGroupUI>(*this); }

TapBattingControl* HUDController::TapControlSetup() const { return PartOf<TapBattingControl>(*this); }

SwipeBattingControl* HUDController::SwipeControlSetup() const { return PartOf<SwipeBattingControl>(*this); }

PowerShotIngameUI* HUDController::PowershotSetUp() const { return PartOf<PowerShotIngameUI>(*this); }

HUDControllerTutorial* HUDController::HudControllerTutorial() const { return Object().Get<HUDControllerTutorial>(); }

ui::Rect* HUDController::CompleteSetup() const { return ChildWith<ui::Rect>(this, "Setup"); }

// Falls back to a search when no scheme has registered itself, and keeps the result. Unlike
// PartOf, it does not ask for inactive objects. May return null.
BattingInputControl* HUDController::CurrentBattingControl() {
  if (!currentBattingControl) currentBattingControl = Object().GetInChildren<BattingInputControl>();
  return currentBattingControl;
}

void HUDController::SetCurrentBattingControl(BattingInputControl* control) { currentBattingControl = control; }

}  // namespace taviq
