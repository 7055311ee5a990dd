/*
 * Turns a press or drag along the track into a value, and shows the value through the anchors of
 * the fill and the handle. Player and code both go through `SetValue`, which emits `changed` only
 * when the stored value differs.
 */
#include "engine/ui/slider.h"

namespace taviq::ui {

void Slider::SetValue(float newValue) {
  // Rounding comes first so that the limits win: with a maximum of 2.5, 2.6 rounds to 3 and ends
  // at 2.5.
  newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  changed.Emit(value);
}

void Slider::OnEnable() {
  Control::OnEnable();
  // The limits are public and may have changed since; this correction emits no signal.
  value = Clamp(value, minValue, maxValue);
  ShowValue();
}

void Slider::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  const Rect& track = handle ? *handle->Object().Parent()->GetInParents<Rect>() : GetRect();
  const Bounds area = track.LocalBounds();
  const int axis = vertical;
  const float along = InverseLerp(area.min[axis], area.max[axis], track.ScreenToLocal(event.position)[axis]);
  // Puts the handle's middle under the pointer: with a share of 0.4, 0.2 along the track is the
  // minimum and 0.8 the maximum.
  SetValue(Lerp(minValue, maxValue, InverseLerp(handleShare / 2, 1 - handleShare / 2, along)));
}

void Slider::ShowValue() {
  const auto span = [axis = int{vertical}](Rect* rect, float from, float to) {
    if (!rect) return;
    Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    // `SetAnchors` re-places children and invalidates layout, so it is spared when nothing moved.
    if (min != rect->AnchorMin() || max != rect->AnchorMax()) rect->SetAnchors(min, max);
  };
  const float start = Fraction() * (1 - handleShare);
  span(fill, 0, Fraction());
  span(handle, start, start + handleShare);
}

void ScrollBar::SetHandleShare(float share) {
  handleShare = Clamp01(share);
  ShowValue();
}

}  // namespace taviq::ui
