/*
 * Moves and colours decorative UI by itself, frame by frame or on a timer, and mirrors a scroll
 * bar in an image's fill.
 */
#include "framework/widgets/decorations.h"

#include "engine/core/time.h"
#include "framework/ui/ui_util.h"

namespace taviq {
namespace {

constexpr float kFirstDriftSeconds = 2;
// Longer than a drift lasts, so that two drifts do not pull at the same colour.
constexpr float kDriftIntervalSeconds = 6;
constexpr float kDriftSeconds = 5;
constexpr float kDriftAlpha = 0.5f;

}  // namespace

void AutoScrollWidget::OnCreate() {
  float x = 0;
  for (SceneObject* child : Object().Children()) {
    ui::Rect* rect = child->ActiveSelf() ? child->Get<ui::Rect>() : nullptr;
    if (!rect) continue;
    // With the pivot on the left edge, x is where a child begins. Three children of 100 with a gap
    // of 10 get 0, 110 and 220, and lastStart ends as 220.
    UIUtil::SetPivotAndAnchors(*rect, {0, 0.5f});
    rect->SetAnchoredPosition({x, 0});
    elements.emplace_back(rect);
    lastStart = x;
    x += rect->Width() + gapBetweenItems;
  }
}

void AutoScrollWidget::OnFrame() {
  for (ui::Rect* rect : elements) {
    if (!rect) continue;
    const float x = rect->AnchoredPosition().x - scrollSpeed;
    // In that row a child goes back to 220 once its x falls below -110, when it and its gap have
    // left on the left.
    rect->SetAnchoredPosition({x < -(rect->Width() + gapBetweenItems) ? lastStart : x, 0});
  }
}

void BGColorChanger::OnStart() {
  InvokeRepeating(&BGColorChanger::StartDrift, kFirstDriftSeconds, kDriftIntervalSeconds);
}

Routine BGColorChanger::Drift() {
  const Ref<ui::Image> image = Object().Get<ui::Image>();
  const Color target{chance.Float(), chance.Float(), chance.Float(), kDriftAlpha};
  for (float t = 0; image && t < 1;) {
    t += time::Delta() / kDriftSeconds;
    // The blend starts from the colour already reached and t grows, so each frame covers a larger
    // share of what is left and the drift is not linear.
    image->color = Lerp(image->color, target, t);
    co_await NextFrame();
  }
}

void ScrollbarScript::OnFrame() {
  // A bar value of 0.25 fills 0.75 of the image.
  if (fillObject && scrollbarFillObject) fillObject->fillAmount = 1 - scrollbarFillObject->Value();
}

}  // namespace taviq
