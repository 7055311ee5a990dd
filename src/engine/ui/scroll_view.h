#pragma once

#include "engine/ui/slider.h"

namespace taviq::ui {

/// A window on a larger child, which the player drags and flings. It runs on real time. A `Clip` beside it hides the
/// rest of the content, and `PointerEvents` beside it hear the drags.
class ScrollView : public PointerHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Rect> content;  ///< A direct child.
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  Vec2 velocity;          ///< Of the content, in canvas units a second.
  Ref<ScrollBar> bar;     ///< For the vertical axis if that scrolls; hidden while everything fits.
  Signal<Vec2> scrolled;  ///< Once in each frame in which the content moved, with `NormalizedPosition`.

  bool IsDragging() const { return dragging; }
  void StopMovement() { velocity = {}; }
  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 fraction);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  /// Brings a descendant of the content as near to the middle as the content's ends allow.
  void ScrollTo(const Rect& item);

  bool TakesDrag(Vec2 direction) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void OnStart() override;
  void OnAfterMovement() override;
  void OnDisable() override;

 private:
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  /// The anchored positions of the content that leave no gap in the window.
  Bounds Travel() const;
  Vec2 Limited(Vec2 position) const;
  void Coast(float seconds);
  void ShowBar();

  bool dragging = false;
  bool showingBar = false;
  Vec2 grabbedAt;  ///< The content's position less the pointer's, when the drag began.
  Vec2 lastPosition;
};

}  // namespace taviq::ui
