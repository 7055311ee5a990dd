/*
 * Puts the tutorial's hints on the HUD: a shared panel dims the screen while a text, a swipe arrow
 * or one chosen control stands out against it. Dim switches that panel, and its callers then write
 * into it, hang a control under it or slide it behind a control. A call with true lights a hint
 * and one with false puts things back. Because the panel is shared, switching off one such hint
 * also removes the dimming under another.
 */
#include <optional>

#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/batting_controls_ui.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

constexpr float kDimAlpha = 0.8f;
constexpr float kPraiseDelaySeconds = 0.5f;

/// Shows or hides the panel that dims the screen, and returns it.
SceneObject* Dim(const HUD* hud, bool val) {
  SceneObject* panel = Child(hud, "TutorialPanel");
  if (!panel) return nullptr;
  GlobalHelper::SetAlpha(panel->Get<ui::Image>(), val ? kDimAlpha : 0);
  panel->SetActive(val);
  return panel;
}

// Angles are measured counterclockwise from an arrow pointing right, so up is 90 and down-left is
// -135. A direction without an angle gives nullopt.
std::optional<float> ArrowDegrees(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up:
      return 90;
    case SwipeDirection::Right:
      return 0;
    case SwipeDirection::Left:
      return 180;
    case SwipeDirection::DownLeft:
      return -135;
    default:
      return std::nullopt;
  }
}

}  // namespace

void HUD::EnableSkipTutorialButton(bool val) { ShowChild(this, "SKIP_TUTORIAL", val); }

void HUD::SkipTutorial() {
  // IsInstatiated is asked first, so that Instance is not reached when there is no tutorial
  // manager.
  if (!TutorialManager::IsInstatiated() || !GameManager::Instance()->isTutorialActive) return;
  TutorialManager::Instance()->SetStateTo(TutorialStates::Default);
  InGameManager::Instance()->SetStateTo(InGameStateType::IGS_UI);
  EnableSkipTutorialButton(false);
  if (auto* overlay = Part<HUDControllerTutorial>()) overlay->ShowText(false, "", false);
}

void HUD::ShowText(bool val, const std::string& text) {
  const SceneObject* panel = Dim(this, val);
  WriteText(panel, "InfoTxt", text);
  ShowChild(panel, "InfoTxt", val);
}

void HUD::HighLightShotTypeButtons(bool val) {
  BattingControlsUI* controls = GetBattingControlsUI();
  // battingPanelParent is set only while the controls hang under the panel. A repeated call with
  // the same value stops here; without this, a second highlight would record the panel itself as
  // the home to return to.
  if (!controls || val == (battingPanelParent != nullptr)) return;
  SceneObject* panel = Dim(this, val);
  if (!panel) return;
  // Read before SetParent, which changes the answer.
  SceneObject* home = controls->Object().Parent();
  controls->Object().SetParent(val ? panel : battingPanelParent.Get());
  battingPanelParent = val ? home : nullptr;
}

void HUD::HighlightElement(bool val, const std::string& name) {
  BattingControlsUI* controls = GetBattingControlsUI();
  if (!controls) return;
  // Every name with TAP_Dir lights the same highlight of the tap control, whereas a Run or Cancel
  // name is itself the child to light. Other names do nothing.
  if (Contains(name, "TAP_Dir")) {
    ShowChild(controls->GetHUDObject("TapControl"), "Highlight", val);
  } else if (Contains(name, "Run") || Contains(name, "Cancel")) {
    ShowChild(Child(controls, name), "Highlight", val);
  }
}

void HUD::HighLightTimingMeter(bool val) {
  const SceneObject* slider = Child(this, "BattingTimingSlider");
  if (!slider) return;
  DimBehind(*slider, val);
  ShowChild(slider, "TimingTutorial", val);
}

void HUD::HighLightBowlingTimingMeter(bool val) {
  if (const BowlingControls* meters = BowlingCtrls()) DimBehind(meters->Object(), val);
}

// The sibling index of the control is useful here only if the control and the panel have the same
// parent.
void HUD::DimBehind(const SceneObject& control, bool val) {
  SceneObject* panel = Dim(this, val);
  if (!panel) return;
  // Its own place is the last of the things in play, over all the controls.
  panel->SetSiblingIndex(panel->Parent()->ChildCount());
  // Read after the panel has gone to the end, so the panel no longer counts among those before the
  // control. With the control at 3, the panel takes 3 and pushes it to 4, just above the dimming.
  if (val) panel->SetSiblingIndex(control.SiblingIndex());
}

void HUD::HighLightSwipeInfo(SwipeDirection direction, bool val, const std::string& text) {
  const SceneObject* panel = Dim(this, val);
  WriteText(panel, "SwipeInfo", text);
  SceneObject* arrow = Child(panel, "Arrow");
  if (!arrow) return;
  // A direction without an angle leaves the arrow turned as it was.
  if (const std::optional<float> degrees = ArrowDegrees(direction)) arrow->SetLocalEuler({0, 0, *degrees});
  // The arrow's parent is switched, so whatever else hangs there shows and hides with it.
  arrow->Parent()->SetActive(val);
}

// The text is taken by value because the routine goes on after the caller's own string may be
// gone. The praise comes half a second after the call and then stays for the given seconds.
Routine HUD::ShowGrattification(std::string text, float seconds) {
  SceneObject* praise = Child(this, "TutorialGratiffTxt");
  if (!praise || text.empty()) co_return;
  co_await Seconds(kPraiseDelaySeconds);
  praise->SetActive(true);
  WriteText(praise, text);
  SetAnimatorFlag(praise, "Open", true);
  co_await Seconds(seconds);
  praise->SetActive(false);
}

}  // namespace taviq
