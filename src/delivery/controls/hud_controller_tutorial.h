#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

namespace ui {
class Image;
class Rect;
class Text;
}  // namespace ui

/// The visual aids of the batting lessons. It shares its object with the `HUDController`, whose image dims the field.
class HUDControllerTutorial : public Component {
 public:
  /// Slides the controls to the middle of the screen or back, on real time. Ignored during a slide.
  void HighlightSetup(bool toCentre);
  void ShowText(bool isShown, std::string_view text, bool isTop);
  /// Sends the controls home, even from the middle of a slide, and hides the text.
  void ResetAll();
  /// Marks the upper (loft) or the lower half of the screen.
  void HighlightTapArea(bool isShown, bool isLoft);
  void HighlightShotType(bool isOn, std::string_view toggleName);
  void HighLightSwipeInfo(SwipeDirection direction, bool isShown, std::string_view text);

  // Where the controls return to.
  Vec2 initialSetupPivot{0};
  Vec2 iniSetupPosition{0};

 protected:
  void OnCreate() override;

 private:
  Routine MoveSetupToCenter(bool toCentre);
  void Dim(float alpha);

  Ref<ui::Rect> completeSetup, tapArea;
  Ref<ui::Image> background;
  Ref<ui::Text> helpTxt;
  RoutineId slide{};
};

}  // namespace taviq
