#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

/// Scrolls a horizontal list by its arrow buttons: a press moves the bar by `scrollAmount` of its range over 0.2 s,
/// and an arrow hides at the end that it would scroll past.
class ScrollButtonHandler : public Component {
 public:
  /// Beyond these the list is at an end, and the arrow that points past it hides.
  static constexpr float kNearEnd = 0.95f;
  static constexpr float kNearStart = 0.05f;
  /// Of the move, a second.
  static constexpr float kSpeed = 5;

  struct Glide {
    std::optional<float> value;  ///< The bar's value now; none changes nothing.
    bool arriving = false;       ///< The move is over: the value is its end, and the arrow is deselected.
  };
  /// One frame of a move from `from` by `amount` (negative to the left), `time` being 0..1 of it before the frame.
  /// A frame that lands exactly on 1 changes nothing, and the next one ends the move.
  static Glide Step(float from, float amount, float& time, float frameSeconds);

  void OnClick(ui::Button& button);
  void OnValueChange(float value);

  Ref<ui::ScrollBar> scrollBar;
  Ref<SceneObject> leftArrow;
  Ref<SceneObject> rightArrow;
  float scrollAmount = 0.3f;
  float barValue = 1;
  bool leftArrowSelected = false;
  bool rightArrowSelected = false;
  float time = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace taviq
