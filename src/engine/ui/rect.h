#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace taviq::ui {

/// An upright rectangle.
struct Bounds {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  /// By fractions of its size, from the bottom left.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
};

/// What decides a rectangle's width or height.
enum class Sizing {
  Fixed,  ///< Its anchors and size.
  Hug,    ///< Its text or layout; its own size is the least it takes.
  Fill,   ///< The room that its parent's layout has left; without one, as `Fixed`.
};

/// The place of an interface object, in canvas units with y up. The anchors are fractions of the parent's rectangle,
/// the pivot a fraction of its own, and the anchored position leads from the one to the other. The object's transform
/// is the pivot's, so moving, scaling or rolling the object works too; world space is canvas units from the bottom
/// left.
class Rect final : public Component {
 public:
  Sizing widthRule = Sizing::Fixed;
  Sizing heightRule = Sizing::Fixed;
  float weight = 1;            ///< Its share among the siblings that fill.
  bool ignoresLayout = false;  ///< Keeps to its anchors although its parent has a layout.

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition() const;
  /// How much larger it is than the space between its anchors; with both in one place, its size.
  Vec2 SizeDelta() const { return sizeDelta; }
  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }

  // Each of these keeps the other values, and so may move the rectangle.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  void SetPivot(Vec2 fraction);
  void SetAnchoredPosition(Vec2 offset);
  void SetSizeDelta(Vec2 delta);
  // These two also fix both sizing rules.
  void SetSize(Vec2 size);
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent, less a margin all round.
  void Stretch(float margin = 0);
  /// Takes over anchors, pivot, position, size and sizing rules.
  void CopyPlacement(const Rect& other);
  /// Changes parent and keeps its place and size on the screen, whatever its anchors were.
  void LiftTo(SceneObject& newParent);

  /// Relative to the pivot.
  Bounds LocalBounds() const;
  /// The same within a parent of the given bounds, for a walk down the tree that has them at hand. These two do not
  /// wait for pending layout.
  Bounds BoundsWithin(const Bounds& parent) const;
  Bounds ParentBounds() const;
  // The screen is in pixels from the bottom left.
  Bounds ScreenBounds() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;
  Vec2 LocalToScreen(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 pixel) const;

  int UpdateOrder() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Arranger;

  // This does not wait for pending layout.
  Vec2 SizeWithin(const Bounds& parent) const;
  Vec2 AnchorPoint(const Bounds& parent) const { return parent.At(glm::mix(anchorMin, anchorMax, pivot)); }
  /// Writes the object's local position, after adopting any move that was made through the object.
  void Place(const Bounds& parent);
  void MoveTo(Vec2 offset, const Bounds& parent);
  template <class Change>
  void Reshape(Change change);
  static void PlaceChildren(const SceneObject& object, const Bounds& area);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0};
  Vec2 sizeDelta{100};
  Vec2 placedAt{0};                  ///< The local position last written.
  std::optional<float> arranged[2];  ///< Width and height, where a sizing rule has decided them.
};

/// Screen pixels for each canvas unit: the most that still shows 1280 by 720 units.
float CanvasScale();
/// The screen in canvas units.
Vec2 CanvasSize();
/// Between screen pixels and the world positions of interface objects.
inline Vec3 ScreenToWorld(Vec2 pixel) { return {pixel / CanvasScale(), 0}; }
inline Vec2 WorldToScreen(Vec3 world) { return Vec2(world) * CanvasScale(); }

}  // namespace taviq::ui
