#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace taviq {

/// Reports a four-way swipe as soon as the finger has gone far enough, and once for each touch.
class PlayerSwipe : public Component {
 public:
  enum class Direction { Up, Right, Down, Left };

  void CheckForTouchDown(const input::Touch& touch);
  void TrackSwiping(const input::Touch& touch);
  /// The same test for the mouse, from `startingPosition`; it goes on reporting.
  void TrackSwipe();
  void CheckForSwipeDown(Vec2 point) { anchorPoint = point; }
  void Cancel() { finger.reset(); }
  bool IsSwiping() const { return finger.has_value(); }

  Signal<Direction, Vec2, Vec2> fingerSwiped;  ///< With its start and its end.
  float swipeThreshold = 30;                   ///< Pixels along either axis.
  ui::Bounds screenArea;                       ///< Where a swipe may begin.
  Vec2 anchorPoint, startingPosition;

 protected:
  void OnFrame() override;

 private:
  std::optional<Direction> DirectionOf(Vec2 move) const;

  std::optional<int> finger;
};

}  // namespace taviq
