/*
 * Answers what a player could read and touch by walking the object trees of the canvases. Hit
 * tests go backwards, the last canvas and last child first and an object after its children, so
 * the first hit is the topmost; texts are gathered forwards. Controls are probed with the same hit
 * test that the pointer code uses. The helpers read rectangles as they stand, so the public calls
 * that need positions update the layout first.
 */
#include "engine/ui/inspect.h"

#include <ranges>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/ui/parts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace taviq::ui {
namespace {

constexpr float kFaintestReadable = 0.02f;

/// Where a control is tried, as fractions of its rectangle, since its middle may be taken by another.
constexpr Vec2 kTouchPoints[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}};

SceneObject* HitInTree(SceneObject& object, Vec2 pixel) {
  const Parts parts(object);
  // This takes out the whole branch, not just the object itself, and so does a clip that the pixel
  // lies outside.
  if (parts.group && !parts.group->blocksPointer) return nullptr;
  if (parts.clip && !parts.ClipBounds().Contains(parts.rect->ScreenToLocal(pixel))) return nullptr;
  for (SceneObject* child : object.Children() | std::views::reverse)
    if (SceneObject* hit = child->ActiveSelf() ? HitInTree(*child, pixel) : nullptr) return hit;
  return parts.stopsPointer && parts.rect->ContainsScreenPoint(pixel) ? &object : nullptr;
}

SceneObject* TopmostAt(Vec2 pixel) {
  const std::vector<Canvas*> canvases = Canvas::All();
  for (const Canvas* canvas : canvases | std::views::reverse)
    if (SceneObject* hit = HitInTree(canvas->Object(), pixel)) return hit;
  return nullptr;
}

// The hit may be a part inside the control, so the nearest control above it decides. A pixel off
// the screen never counts.
bool Reaches(Vec2 pixel, const Control& control) {
  const SceneObject* hit = Bounds{Vec2(0), application::ScreenSize()}.Contains(pixel) ? TopmostAt(pixel) : nullptr;
  const Control* nearest = hit ? hit->GetInParents<Control>() : nullptr;
  return nearest && &nearest->Object() == &control.Object();
}

ControlInfo Describe(Control& control) {
  const Rect& rect = control.GetRect();
  const Bounds bounds = rect.ScreenBounds();
  ControlInfo info{&control,
                   control.Object().name,
                   bounds,
                   bounds.Centre(),
                   control.IsUsable(),
                   true,
                   control.Object().GetInParents<ScrollView>()};
  // The first point that gets through wins. If none does, the centre stays as the touch point and
  // the control stays covered.
  for (const Vec2& fraction : kTouchPoints) {
    const Vec2 pixel = rect.LocalToScreen(rect.LocalBounds().At(fraction));
    if (!Reaches(pixel, control)) continue;
    info.touchPoint = pixel;
    info.covered = false;
    break;
  }
  return info;
}

void CollectTexts(const SceneObject& object, std::vector<std::string>& texts) {
  const Parts parts(object);
  const bool isFaded = parts.group && parts.group->alpha < kFaintestReadable;
  if (isFaded || std::abs(object.LocalScale().x) < kFaintestReadable) return;
  const auto* label = dynamic_cast<const Text*>(parts.graphic);
  // The tint's target counts, not its present value: a label whose tint is fading to alpha 0 is
  // left out at once, and one fading in is already listed.
  if (label && label->color.a * label->tint.Target().a >= kFaintestReadable) {
    std::string text = label->markup ? StripMarkup(label->GetText()) : label->GetText();
    if (!Trim(text).empty()) texts.push_back(std::move(text));
  }
  for (const SceneObject* child : object.Children())
    if (child->ActiveSelf()) CollectTexts(*child, texts);
}

}  // namespace

// No layout update is needed, as only alpha, scale and text are read.
std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Canvas* canvas : Canvas::All()) CollectTexts(canvas->Object(), texts);
  return texts;
}

std::vector<ControlInfo> Controls() {
  UpdateLayout();
  std::vector<ControlInfo> controls;
  for (const Canvas* canvas : Canvas::All())
    for (Control* control : canvas->Object().GetAllInChildren<Control>())
      if (control->IsRunning() && !control->IsReadOut()) controls.push_back(Describe(*control));
  return controls;
}

ControlInfo Inspect(Control& control) {
  UpdateLayout();
  return Describe(control);
}

SceneObject* HitTest(Vec2 pixel) {
  UpdateLayout();
  return TopmostAt(pixel);
}

}  // namespace taviq::ui
