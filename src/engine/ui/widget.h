#pragma once

#include "engine/ui/rect.h"

namespace taviq::ui {

/// The base of every interface component.
class Widget : public Component {
 public:
  /// Widgets wake ahead of the game's components, which may therefore use them in `OnCreate`.
  static constexpr int kUpdateOrder = -50;

  /// Its object's rectangle, which is added if there is none.
  Rect& GetRect() const { return Object().GetOrAdd<Rect>(); }

  int UpdateOrder() const override { return kUpdateOrder; }
  void OnCreate() override { GetRect(); }
};

/// The root of a tree of widgets; its rectangle is the screen. Canvases do not nest.
class Canvas final : public Widget {
 public:
  int sortOrder = 0;  ///< Higher ones are drawn later.

  /// The visible ones, in drawing order.
  static std::vector<Canvas*> All();
  void FitScreen();

  void OnEnable() override;
};

/// Fades and gates everything on and below its object.
class InputGroup final : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;   ///< Otherwise its controls stop the pointer but do not answer.
  bool blocksPointer = true;  ///< Otherwise the pointer passes through to what lies behind.
};

/// Hides whatever of its descendants lies outside its rectangle, from the eye and from the pointer.
class Clip final : public Widget {
 public:
  Vec2 margin;  ///< Extra room on each side, for frames and shadows.
};

}  // namespace taviq::ui
