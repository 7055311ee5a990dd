/*
 * Scrolls by writing the content's anchored position, whether the cause is a drag, the wheel, the
 * bar or the content's own speed. `Travel` gives the range of positions and `Limited` applies it
 * to the axes that scroll. Once a frame `OnAfterMovement` measures the speed during a drag or
 * coasts without one, then updates the bar and reports any change since `lastPosition`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace taviq::ui {
namespace {

constexpr float kSpeedKeptEachSecond = 0.1f;
constexpr float kRestingSpeed = 4;        // canvas units a second
constexpr float kRestingDistance = 0.5f;  // canvas units
constexpr float kSpringRate = 14;         // of the distance beyond an end, a second
constexpr float kSpeedTrackingRate = 14;  // of the difference from the finger's speed, a second
// Of the distance beyond an end: a finger 100 units past it shows 35.
constexpr float kOverdragShare = 0.35f;
constexpr float kWheelStep = 70;  // canvas units
constexpr float kShortestHandle = 0.08f;

}  // namespace

Bounds ScrollView::Travel() const {
  const Bounds window = GetRect().LocalBounds(), own = content->LocalBounds();
  // The anchor point in the window's own units, which turns local positions into anchored ones.
  const Vec2 anchor = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
  // Content that is smaller than the window rests where its pivot says.
  const Vec2 spare = glm::max(window.Size() - own.Size(), 0.f);
  // Here the content's top right meets the window's, and the upper end of the range brings the
  // bottom left corners together. A window 400 high on content of 1000 leaves 600 units of travel.
  const Vec2 low = window.max - own.max - spare * (1.f - content->Pivot());
  return {low - anchor, low - anchor + glm::max(own.Size() - window.Size(), 0.f)};
}

Vec2 ScrollView::Limited(Vec2 position) const {
  if (movement == Movement::Unrestricted) return position;
  const Bounds travel = Travel();
  // The axes serve as weights of 0 or 1, so an axis that does not scroll keeps its position even
  // outside the range.
  return glm::mix(position, glm::clamp(position, travel.min, travel.max), Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 1};
  const Bounds travel = Travel();
  const Vec2 at = content->AnchoredPosition();
  return {InverseLerp(travel.max.x, travel.min.x, at.x), 1 - InverseLerp(travel.min.y, travel.max.y, at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 fraction) {
  if (!content) return;
  StopMovement();
  // The fraction runs against the position, since content moves up to show its lower part: 1 gives
  // the low end of the travel, 0 the high end.
  const Vec2 target = Travel().At(1.f - fraction);
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), target, Axes()));
}

void ScrollView::ScrollTo(const Rect& item) {
  if (!content) return;
  StopMovement();
  const Vec2 offCentre = GetRect().ScreenToLocal(item.ScreenBounds().Centre()) - GetRect().LocalBounds().Centre();
  content->SetAnchoredPosition(Limited(content->AnchoredPosition() - offCentre * Axes()));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  if (!content) return false;
  if (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical) return true;
  // A drag across its axis is left to an outer view, if there is one.
  const SceneObject* parent = Object().Parent();
  // The search starts at the parent, as this object would find itself.
  return (horizontal || vertical) && !(parent && parent->GetInParents<ScrollView>());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (!content) return;
  dragging = true;
  StopMovement();
  // Taken from the press and not from the present position, so the distance covered before the
  // drag began is not lost.
  grabbedAt = content->AnchoredPosition() - GetRect().ScreenToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const Vec2 wanted =
      glm::mix(content->AnchoredPosition(), grabbedAt + GetRect().ScreenToLocal(event.position), Axes());
  // `wanted` comes from the grab point each time, so the damping beyond an end does not build up
  // from frame to frame. Clamped movement has a share of 0 and stops at the end.
  content->SetAnchoredPosition(Lerp(Limited(wanted), wanted, movement == Movement::Elastic ? kOverdragShare : 0));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging = false;
  if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content) return;
  const Vec2 notch = vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0);
  content->SetAnchoredPosition(Limited(content->AnchoredPosition() + notch * event.delta.y));
}

void ScrollView::OnStart() {
  if (content) lastPosition = content->AnchoredPosition();
  if (!bar) return;
  bar->changed.Connect(this, [this](float value) {
    // `ShowBar` sets the bar's value too. Without this check that would come back as a scroll and
    // stop a fling through `SetNormalizedPosition`.
    if (showingBar) return;
    Vec2 fraction = NormalizedPosition();
    fraction[vertical] = value;
    SetNormalizedPosition(fraction);
  });
}

void ScrollView::OnAfterMovement() {
  const float seconds = time::RealDelta();
  // The speed is a distance divided by this time, so a frame without any is skipped.
  if (!content || seconds <= 0) return;
  if (dragging) {
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, kSpeedTrackingRate * seconds);
  } else {
    Coast(seconds);
  }
  ShowBar();
  if (content->AnchoredPosition() != lastPosition) scrolled.Emit(NormalizedPosition());
  // Checked again because a listener to `scrolled` may have cleared the content.
  if (content) lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollView::Coast(float seconds) {
  // The power makes the loss independent of the frame rate: 1000 units a second become 100 after
  // one second, however many frames that took.
  velocity *= Axes() * std::pow(kSpeedKeptEachSecond, seconds);
  if (Length(velocity) < kRestingSpeed) StopMovement();
  Vec2 position = content->AnchoredPosition() + velocity * seconds;
  const Vec2 limited = Limited(position);
  if (limited != position) {
    const bool springs = movement == Movement::Elastic && Distance(limited, position) > kRestingDistance;
    // At 60 frames a second about 0.79 of the overshoot is left after each frame. With 0 the
    // content lands on the end at once and its speed is gone.
    const float kept = springs ? std::exp(-kSpringRate * seconds) : 0;
    velocity *= kept * kept;
    position = Lerp(limited, position, kept);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::ShowBar() {
  if (!bar) return;
  const float share = GetRect().Size()[vertical] / std::max(1.f, content->Size()[vertical]);
  bar->SetObjectActive(share < 1);
  if (share >= 1) return;
  showingBar = true;
  // A window of 400 on content of 10000 has a share of 0.04, which is raised to 0.08 so that the
  // handle can still be grabbed.
  bar->SetHandleShare(std::max(share, kShortestHandle));
  bar->SetValue(NormalizedPosition()[vertical]);
  showingBar = false;
}

}  // namespace taviq::ui
