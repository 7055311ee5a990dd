#pragma once

#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace taviq::ui {

/// In screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  ///< Since the last frame; for the wheel, y holds the notches.
};

/// A widget that the pointer can hit anywhere in its rectangle. A press goes to the handlers of the nearest object,
/// from the one hit upwards, that takes presses, and a drag likewise. When another object takes the drag, the press
/// ends there without a click.
class PointerHandler : public Widget {
 public:
  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }

  virtual void OnPress(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  /// After the release, if that was still over the object.
  virtual void OnClick() {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}
};

/// Lets a game component listen to the pointer on an object, beside any button or scroll view that is there.
class PointerEvents final : public PointerHandler {
 public:
  Signal<const PointerEvent&> pressed, released, dragBegan, dragged, dragEnded, wheeled;

  bool TakesPress() const override { return !pressed.Empty() || !released.Empty(); }
  bool TakesDrag(Vec2) const override { return !dragBegan.Empty() || !dragged.Empty() || !dragEnded.Empty(); }

  void OnPress(const PointerEvent& event) override { pressed.Emit(event); }
  void OnRelease(const PointerEvent& event) override { released.Emit(event); }
  void OnDragBegin(const PointerEvent& event) override { dragBegan.Emit(event); }
  void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }
  void OnDragEnd(const PointerEvent& event) override { dragEnded.Emit(event); }
  void OnWheel(const PointerEvent& event) override { wheeled.Emit(event); }
};

}  // namespace taviq::ui
