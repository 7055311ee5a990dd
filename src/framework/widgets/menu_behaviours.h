#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace taviq {

/// Keeps the children of a strip square, until the strip is so wide that each takes the whole of it.
class GridLayout : public Component {
 public:
  Vec2 cellSize;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetCellSize(Vec2 size);

  Vec2 knownSize;
  int cellCount = 2;
};

/// Notices that the list on its object is being dragged, above the screen's footer.
class DragFinder : public Component {
 public:
  /// The custom team screen points this at its tutorial.
  std::function<void()> onMyTeamScrolled;

 protected:
  void OnStart() override;
};

/// Flashes its child "Image" for a second.
class ValidIndicator : public Component {
 public:
  void HighlightIndicator();
  void DisableIndicator();

 protected:
  void OnStart() override { DisableIndicator(); }
};

}  // namespace taviq
