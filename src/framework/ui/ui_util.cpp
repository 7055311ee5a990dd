/*
 * Tints, labels and places UI elements, and runs a button's cool-down as a routine spread over
 * many frames.
 */
#include "framework/ui/ui_util.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/cool_down_button.h"

namespace taviq {
namespace {

constexpr float kDisabledAlpha = 0.5f;

// Starts from the tint's target, not its present colour, so a fade begun during another keeps the
// red, green and blue that the other was heading for.
void Fade(ui::Graphic* graphic, float alpha, float seconds) {
  if (graphic) graphic->tint.Start(graphic->tint.Target().WithAlpha(alpha), seconds);
}

}  // namespace

void UIUtil::SetAlpha(ui::Button* button, float alpha, bool includeText, float seconds) {
  if (!button) return;
  Fade(button->Object().Get<ui::Image>(), alpha, seconds);
  if (includeText) Fade(button->Object().GetInChildren<ui::Text>(), alpha, seconds);
}

void UIUtil::SetInteractability(ui::Button* button, bool on) {
  if (!button) return;
  button->disabledColor.a = kDisabledAlpha;
  button->SetInteractable(on);
}

void UIUtil::ChangeButtonText(ui::Button* button, std::string_view text) {
  if (button) ui::SetText(button->Object().GetInChildren<ui::Text>(), text);
}

void UIUtil::ChaneButtonNameAndText(ui::Button* button, std::string_view name, std::string_view text) {
  if (button) button->Object().name = name;
  ChangeButtonText(button, text);
}

Routine UIUtil::CoolDown(Ref<ui::Button> button, float seconds, Ref<SceneObject> visual, bool dispImage,
                         bool dispTimer) {
  SetInteractability(button, false);
  SetActive(visual, true);
  if (visual) CoolDownOverlay::Prepare(*visual, dispImage, dispTimer);
  // The time is taken off before it is shown, so the last Show gets zero or less. Button and
  // visual are tested again after the waits, as either object can be destroyed meanwhile.
  for (float left = seconds; left > 0;) {
    left -= time::Delta();
    if (visual) CoolDownOverlay::Show(*visual, left, seconds);
    co_await NextFrame();
  }
  SetInteractability(button, true);
  SetActive(visual, false);
}

void UIUtil::SetPivotAndAnchors(ui::Rect& rect, Vec2 point) {
  rect.SetPivot(point);
  rect.SetAnchor(point);
}

void UIUtil::SetCornerPosition(ui::Rect& rect, Vec2 corner, Vec2 position) {
  // From the corner to the pivot it is (pivot - corner) * size. For a 100 by 40 rectangle with a
  // central pivot, the corner (0, 1) gives (50, -20), which is added to the position.
  const Vec2 pivot = position + (rect.Pivot() - corner) * rect.Size();
  rect.Object().SetLocalPosition({pivot, rect.Object().LocalPosition().z});
}

}  // namespace taviq
