/*
 * Glides a horizontal scroll bar by a fixed amount when an arrow is tapped, and hides the arrow
 * that points past an end. A tap records the start value and direction, and each frame then moves
 * the bar. The bar's change signal comes back to update the arrows and can end the glide early.
 */
#include "contests/screens/scroll_button_handler.h"

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace taviq {

ScrollButtonHandler::Glide ScrollButtonHandler::Step(float from, float amount, float& time, float frameSeconds) {
  time += frameSeconds * kSpeed;
  // Past 1 the glide lands exactly on its target, whatever the frame length. From 0.2 with amount
  // 0.5, time 0.4 gives 0.4, and time 1.1 gives 0.7 and arrives.
  if (time > 1) {
    time = 0;
    return {from + amount, true};
  }
  if (time == 1) return {};
  return {glm::mix(from, from + amount, time), false};
}

void ScrollButtonHandler::OnCreate() {
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
      if (button) OnClick(*button);
    });
  leftArrow = Object().Find("LeftArrow");
  rightArrow = Object().Find("RightArrow");
  if (SceneObject* bar = Object().Find("Scrollbar Horizontal")) scrollBar = bar->Get<ui::ScrollBar>();
  if (!scrollBar) return;
  scrollBar->changed.Connect(this, &ScrollButtonHandler::OnValueChange);
  // Sets the arrows for the starting position, before any change signal.
  OnValueChange(scrollBar->Value());
}

void ScrollButtonHandler::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name != "LeftArrow" && name != "RightArrow") return;
  leftArrowSelected = name == "LeftArrow";
  rightArrowSelected = !leftArrowSelected;
  if (scrollBar) barValue = scrollBar->Value();
  // A glide stopped at an end leaves time part-way, so each tap restarts it.
  time = 0;
}

void ScrollButtonHandler::OnFrame() {
  if (!scrollBar || !(leftArrowSelected || rightArrowSelected)) return;
  const Glide glide = Step(barValue, rightArrowSelected ? scrollAmount : -scrollAmount, time, time::Delta());
  if (glide.value) scrollBar->SetValue(*glide.value);  // which may stop the move at an end
  if (!glide.arriving) return;
  leftArrowSelected = rightArrowSelected = false;
  barValue = *glide.value;
}

void ScrollButtonHandler::OnValueChange(float value) {
  const auto show = [](const Ref<SceneObject>& arrow, bool shown) {
    if (arrow) arrow->SetActive(shown);
  };
  if (value >= kNearEnd) {
    show(rightArrow, false);
    show(leftArrow, true);
    // Only the rightward move is cancelled; a leftward glide starting from this end must pass
    // through the same range.
    rightArrowSelected = false;
  } else if (value <= kNearStart) {
    show(leftArrow, false);
    show(rightArrow, true);
    leftArrowSelected = false;
  } else {
    show(leftArrow, true);
    show(rightArrow, true);
  }
}

}  // namespace taviq
