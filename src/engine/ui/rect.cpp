/*
 * Works out a rectangle from its anchors, pivot and size within the nearest rectangle above it,
 * and writes the pivot's place into the object's local position. Bounds are found on demand, by
 * recursion up the tree. `placedAt` holds the position last written; when the object's own
 * differs, it was moved directly, and the anchored position is derived from there. Changes of
 * shape go through `Reshape`, which also re-places the rectangles below.
 */
#include "engine/ui/rect.h"

#include "engine/core/application.h"
#include "engine/ui/arranger.h"
#include "engine/ui/widget.h"

namespace taviq::ui {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};

}  // namespace

float CanvasScale() {
  // At least one pixel a side keeps the scale above zero, as other code divides by it. A 1920 by
  // 1440 screen gives min(1.5, 2) = 1.5, so a canvas of 1280 by 960.
  const Vec2 ratio = Vec2(glm::max(application::ScreenSize(), 1)) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() { return Vec2(application::ScreenSize()) / CanvasScale(); }

Bounds Rect::ParentBounds() const {
  const SceneObject* above = Object().Parent();
  // Objects without a `Rect` are passed over. With none above, the parent is an empty rectangle at
  // the origin, and the anchors add nothing.
  const Rect* parent = above ? above->GetInParents<Rect>() : nullptr;
  return parent ? parent->BoundsWithin(parent->ParentBounds()) : Bounds{};
}

Vec2 Rect::SizeWithin(const Bounds& parent) const {
  const Vec2 anchored = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
  // A parent 400 wide, anchors at 0 and 1 and a delta of -20 give 380, unless layout has decided
  // this axis.
  return {arranged[0].value_or(anchored.x), arranged[1].value_or(anchored.y)};
}

Bounds Rect::BoundsWithin(const Bounds& parent) const {
  const Vec2 size = SizeWithin(parent);
  return {-size * pivot, size * (1.f - pivot)};
}

Vec2 Rect::AnchoredPosition() const {
  Arranger::Settle();
  const Vec2 local = Object().LocalPosition();
  return local == placedAt ? position : local - AnchorPoint(ParentBounds());
}

Vec2 Rect::Size() const { return LocalBounds().Size(); }

void Rect::MoveTo(Vec2 offset, const Bounds& parent) {
  position = offset;
  placedAt = AnchorPoint(parent) + offset;
  const Vec3 local = Object().LocalPosition();
  if (Vec2(local) != placedAt) Object().SetLocalPosition({placedAt, local.z});
}

void Rect::Place(const Bounds& parent) {
  const Vec2 local = Object().LocalPosition();
  MoveTo(local == placedAt ? position : local - AnchorPoint(parent), parent);
}

void Rect::PlaceChildren(const SceneObject& object, const Bounds& area) {
  for (const SceneObject* child : object.Children()) {
    Rect* rect = child->Get<Rect>();
    if (rect) rect->Place(area);
    // An object without a `Rect` hands on the area it was given, to match the way `ParentBounds`
    // looks up.
    PlaceChildren(*child, rect ? rect->BoundsWithin(area) : area);
  }
}

template <class Change>
void Rect::Reshape(Change change) {
  const Bounds parent = ParentBounds();
  // Adopts a direct move while the old anchors still hold; after `change` it would be measured
  // from the wrong point.
  Place(parent);
  change();
  // Sizes from an earlier layout would otherwise override the new anchors and delta.
  arranged[0] = arranged[1] = std::nullopt;
  Place(parent);
  PlaceChildren(Object(), BoundsWithin(parent));
  if (Object().IsActive()) Arranger::Invalidate();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  Reshape([&] {
    anchorMin = min;
    anchorMax = max;
  });
}

void Rect::SetPivot(Vec2 fraction) {
  Reshape([&] { pivot = fraction; });
}

void Rect::SetAnchoredPosition(Vec2 offset) { MoveTo(offset, ParentBounds()); }

void Rect::SetSizeDelta(Vec2 delta) {
  Reshape([&] { sizeDelta = delta; });
}

void Rect::SetSize(Vec2 size) {
  widthRule = heightRule = Sizing::Fixed;
  SetSizeDelta(size - ParentBounds().Size() * (anchorMax - anchorMin));
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  widthRule = heightRule = Sizing::Fixed;
  Reshape([&] {
    sizeDelta = max - min;
    // The inverse of `OffsetMin`: offsets of 10 and -30 with a pivot of 0.5 give a delta of -40
    // and a position of -10.
    position = min + sizeDelta * pivot;
  });
}

void Rect::Stretch(float margin) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(margin), Vec2(-margin));
}

void Rect::CopyPlacement(const Rect& other) {
  // Read through the getter, because `other.position` is out of date if that object was moved
  // directly.
  const Vec2 offset = other.AnchoredPosition();
  widthRule = other.widthRule;
  heightRule = other.heightRule;
  weight = other.weight;
  ignoresLayout = other.ignoresLayout;
  Reshape([&] {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    position = offset;
  });
}

void Rect::LiftTo(SceneObject& newParent) {
  const Vec2 size = Size();
  Object().SetParent(&newParent);
  const Bounds parent = ParentBounds();
  const Vec2 anchoredSize = size - parent.Size() * (anchorMax - anchorMin);
  // An axis that hugs or fills keeps its delta, which for hugging is the least size; `arranged`
  // carries the present size over.
  if (widthRule == Sizing::Fixed) sizeDelta.x = anchoredSize.x;
  if (heightRule == Sizing::Fixed) sizeDelta.y = anchoredSize.y;
  arranged[0] = size.x;
  arranged[1] = size.y;
  MoveTo(Vec2(Object().LocalPosition()) - AnchorPoint(parent), parent);
  Arranger::Invalidate();
}

Bounds Rect::LocalBounds() const {
  Arranger::Settle();
  return BoundsWithin(ParentBounds());
}

Bounds Rect::ScreenBounds() const {
  const Bounds local = LocalBounds();
  const Vec2 first = LocalToScreen(local.min);
  Bounds screen{first, first};
  // On a rolled object any corner can be the outermost, so all four count.
  for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = LocalToScreen(local.At(corner));
    screen = {glm::min(screen.min, point), glm::max(screen.max, point)};
  }
  return screen;
}

Vec2 Rect::ScreenToLocal(Vec2 pixel) const {
  Arranger::Settle();
  // Solved in the plane, because interface code is free to leave the z scale at zero.
  const Mat4& world = Object().WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // Flattened axes have no inverse. This point lies outside any ordinary rectangle, so
  // `ContainsScreenPoint` answers false.
  if (glm::determinant(axes) == 0) return Vec2(std::numeric_limits<float>::max());
  return glm::inverse(axes) * (Vec2(ScreenToWorld(pixel)) - Vec2(world[3]));
}

Vec2 Rect::LocalToScreen(Vec2 local) const {
  Arranger::Settle();
  return WorldToScreen(Object().TransformPoint({local, 0}));
}

bool Rect::ContainsScreenPoint(Vec2 pixel) const { return LocalBounds().Contains(ScreenToLocal(pixel)); }

int Rect::UpdateOrder() const { return Widget::kUpdateOrder - 1; }
void Rect::OnEnable() { Arranger::Invalidate(); }
void Rect::OnDisable() { Arranger::Invalidate(); }

}  // namespace taviq::ui
