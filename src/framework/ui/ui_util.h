#pragma once

#include <string_view>

#include "engine/ui/button.h"

namespace taviq {

/// Small operations on buttons and rectangles. A missing button is skipped.
struct UIUtil {
  /// Fades the button's own image and, with `includeText`, its label.
  static void SetAlpha(ui::Button* button, float alpha, bool includeText, float seconds = 0);
  /// A button that is switched off also looks faded.
  static void SetInteractability(ui::Button* button, bool on);
  static bool IsInteractive(const ui::Button* button) { return button && button->Interactable(); }
  static void ChangeButtonText(ui::Button* button, std::string_view text);
  static void ChaneButtonNameAndText(ui::Button* button, std::string_view name, std::string_view text);
  /// Switches the button off for so long, while `visual` counts down with its image's fill and its label.
  static Routine CoolDown(Ref<ui::Button> button, float seconds, Ref<SceneObject> visual, bool dispImage,
                          bool dispTimer);

  /// Puts the pivot and both anchors at one point.
  static void SetPivotAndAnchors(ui::Rect& rect, Vec2 point);
  /// Moves the rectangle so that a point of it, such as (0, 1) for its top left, lies at `position` in its parent.
  static void SetCornerPosition(ui::Rect& rect, Vec2 corner, Vec2 position);
  static void SetWidth(ui::Rect& rect, float width) { rect.SetSize({width, rect.Height()}); }
  static void SetHeight(ui::Rect& rect, float height) { rect.SetSize({rect.Width(), height}); }
};

}  // namespace taviq
