/*
 * Dims the field and moves, hides or replaces the batting controls while a lesson explains
 * something. The slide, the help text and the swipe arrow share one background image for dimming,
 * so the latest to set its alpha decides. The place to return to is taken in OnCreate, before any
 * slide, and HUDController overwrites it when the controls change corners.
 */
#include "delivery/controls/hud_controller_tutorial.h"

#include <array>

#include "delivery/controls/hud_controller.h"
#include "delivery/controls/swipe_batting_control.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "framework/core/global_helper.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_util.h"

namespace taviq {
namespace {

constexpr float kTextDimming = 0.8f;
constexpr float kSlideDimming = 0.85f;
constexpr float kSlidesPerSecond = 5;
constexpr Vec2 kCentrePosition{0, 70};
constexpr float kTextMargin = 20;
/// A lesson's line at the bottom stands above the score strip.
constexpr float kOverScoreStrip = 76;

// Degrees turn counterclockwise from an arrow pointing right: 0 is right, 90 up, 180 left and -135
// down and left.
struct ArrowPose {
  SwipeDirection direction;
  float degrees;
  Vec2 position;
};

constexpr std::array<ArrowPose, 5> kArrowPoses = {{{SwipeDirection::Up, 90, {0, -20}},
                                                   {SwipeDirection::Right, 0, {-120, 80}},
                                                   {SwipeDirection::Down, -90, {0, 100}},
                                                   {SwipeDirection::Left, 180, {120, 80}},
                                                   {SwipeDirection::DownLeft, -135, {100, 150}}}};

// Pivot and anchors are set first, because the position is measured from them.
void Place(ui::Rect& rect, Vec2 pivot, Vec2 position) {
  UIUtil::SetPivotAndAnchors(rect, pivot);
  rect.SetAnchoredPosition(position);
}

}  // namespace

void HUDControllerTutorial::OnCreate() {
  background = Object().Get<ui::Image>();
  completeSetup = ChildWith<ui::Rect>(this, "Setup");
  helpTxt = ChildWith<ui::Text>(this, "HelpTxt");
  tapArea = ChildWith<ui::Rect>(this, "TapArea");
  if (!completeSetup) return;
  initialSetupPivot = completeSetup->Pivot();
  iniSetupPosition = completeSetup->AnchoredPosition();
}

void HUDControllerTutorial::HighlightSetup(bool toCentre) {
  // The dimming image is required too, since the routine uses it without checking.
  if (completeSetup && background && !IsRoutineRunning(slide)) slide = StartRoutine(MoveSetupToCenter(toCentre));
}

Routine HUDControllerTutorial::MoveSetupToCenter(bool toCentre) {
  const Vec2 pivot = toCentre ? Vec2(0.5f) : initialSetupPivot;
  const Vec2 position = toCentre ? kCentrePosition : iniSetupPosition;
  background->blocksPointer = toCentre;
  // Takes about 0.2 seconds. Each step starts from the current place, not the first one, so the
  // slide eases out: with t at 0.25, 0.5, 0.75 and 1, the distance left is 75, 37.5, about 9.4 and
  // 0 percent.
  for (float t = 0; t < 1;) {
    t += time::RealDelta() * kSlidesPerSecond;
    Dim(Lerp(background->color.a, toCentre ? kSlideDimming : 0, t));
    Place(*completeSetup, Lerp(completeSetup->Pivot(), pivot, t), Lerp(completeSetup->AnchoredPosition(), position, t));
    co_await NextFrame();
  }
  // Lands exactly on the target, whatever the last step of t was.
  Place(*completeSetup, pivot, position);
}

void HUDControllerTutorial::ResetAll() {
  // The running slide must be stopped and its id cleared first, or HighlightSetup would ignore the
  // call below.
  StopRoutine(std::exchange(slide, {}));
  HighlightSetup(false);
  ShowText(false, "", false);
}

void HUDControllerTutorial::ShowText(bool isShown, std::string_view text, bool isTop) {
  if (!helpTxt) return;
  Dim(isShown ? kTextDimming : 0);
  SceneObject& box = *helpTxt->Object().Parent();
  if (isShown) {
    // The box around the text is moved, not the text itself: 20 below the top edge or 76 above the
    // bottom one.
    Place(box.GetOrAdd<ui::Rect>(), {0.5f, isTop ? 1 : 0}, {0, isTop ? -kTextMargin : kOverScoreStrip});
    helpTxt->SetText(text);
  }
  box.SetActive(isShown);
}

void HUDControllerTutorial::HighlightTapArea(bool isShown, bool isLoft) {
  if (!tapArea) return;
  SetActive(tapArea, isShown);
  SetActive(completeSetup, !isShown);
  if (!isShown) return;
  // Pivot and anchors at the top or bottom edge, with half the canvas height, cover the same
  // halves that shot_input::TypeOfTapAt tells apart.
  Place(*tapArea, {0.5f, isLoft ? 1 : 0}, {});
  tapArea->SetSize(ui::CanvasSize() * Vec2(1, 0.5f));
}

void HUDControllerTutorial::HighlightShotType(bool isOn, std::string_view toggleName) {
  const HUDController* container = Object().Get<HUDController>();
  if (SwipeBattingControl* scheme = container ? container->SwipeControlSetup() : nullptr) {
    scheme->HighlightToggles(toggleName, isOn);
  }
}

void HUDControllerTutorial::HighLightSwipeInfo(SwipeDirection direction, bool isShown, std::string_view text) {
  // Dims here as well as in ShowText, so the dimming also works when the arrow or the help text is
  // missing.
  Dim(isShown ? kTextDimming : 0);
  SceneObject* arrow = Child(this, "Arrow");
  if (!arrow) return;
  ShowText(isShown, text, false);
  SetActive(completeSetup, !isShown);
  // A direction without an entry in kArrowPoses leaves the arrow in its last pose.
  for (const ArrowPose& pose : kArrowPoses) {
    if (pose.direction != direction) continue;
    arrow->SetLocalEuler({0, 0, pose.degrees});
    arrow->GetOrAdd<ui::Rect>().SetAnchoredPosition(pose.position);
  }
  SetActive(arrow->Parent(), isShown);
  ShowChild(this, "ArrowGroup", isShown);
}

void HUDControllerTutorial::Dim(float alpha) { GlobalHelper::SetAlpha(background, alpha); }

}  // namespace taviq
