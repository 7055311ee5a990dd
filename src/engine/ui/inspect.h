#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect.h"

// The interface as a player finds it, for scripts and tests. Positions are screen pixels from the bottom left.
namespace taviq::ui {

class Control;
class ScrollView;

struct ControlInfo {
  Control* control = nullptr;
  std::string name;
  Bounds bounds;
  Vec2 touchPoint;                   ///< Where a touch reaches it, unless it is covered.
  bool interactable = false;         ///< By its own switch and its groups'.
  bool covered = false;              ///< No touch reaches it: something lies over it, or it is out of view.
  ScrollView* scrollView = nullptr;  ///< The nearest above it, whose `ScrollTo` brings it into view.
};

/// What one graphic that is drawn now covers of the screen.
struct PaintedArea {
  const SceneObject* graphic = nullptr;
  /// The outermost of its objects, from the canvas down, that is smaller than the screen; null for a graphic as
  /// large as the screen, like a shade.
  const SceneObject* panel = nullptr;
  Bounds bounds;
};

/// The labels that are not empty, faded out or scaled away, without markup, in drawing order. Rows that are scrolled
/// out of view count.
std::vector<std::string> VisibleTexts();
/// Every active control, in drawing order.
std::vector<ControlInfo> Controls();
ControlInfo Inspect(Control& control);
/// Every graphic that would be drawn now, in drawing order, and where.
std::vector<PaintedArea> PaintedAreas();
/// The topmost object that stops the pointer at this pixel; null for none.
SceneObject* HitTest(Vec2 pixel);

}  // namespace taviq::ui
