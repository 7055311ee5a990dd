/*
 * Follows one finger from its first touch until it has moved far enough to count as a swipe.
 * OnFrame adopts a finger through CheckForTouchDown and hands it to TrackSwiping on later frames,
 * with `finger` as the state between them. TrackSwipe applies the same distance test to the mouse.
 */
#include "delivery/helpers/player_swipe.h"

namespace taviq {

void PlayerSwipe::OnFrame() {
  if (input::Touches().empty()) return;
  for (const input::Touch& touch : input::Touches()) {
    if (finger == touch.id) return TrackSwiping(touch);
    if (!finger && touch.phase == input::TouchPhase::Began && screenArea.Contains(touch.position)) {
      return CheckForTouchDown(touch);
    }
  }
  // Reached when touches exist but none is the followed finger or a new one inside the area, so a
  // lost finger is let go.
  Cancel();
}

void PlayerSwipe::CheckForTouchDown(const input::Touch& touch) {
  finger = touch.id;
  anchorPoint = touch.position;
}

void PlayerSwipe::TrackSwiping(const input::Touch& touch) {
  if (touch.phase == input::TouchPhase::Ended) Cancel();
  const std::optional<Direction> direction = DirectionOf(touch.position - anchorPoint);
  if (touch.phase != input::TouchPhase::Moved || !direction) return;
  // Dropped before the signal goes out, so listeners find IsSwiping() false. A touch is adopted
  // only in its Began phase, so this one cannot start again.
  Cancel();
  fingerSwiped.Emit(*direction, anchorPoint, touch.position);
}

void PlayerSwipe::TrackSwipe() {
  const Vec2 position = input::Mouse().position;
  if (const auto direction = DirectionOf(position - startingPosition))
    fingerSwiped.Emit(*direction, anchorPoint, position);
}

// With a threshold of 30, (40, -35) is Right and (20, -45) is Down. (29, 29) is no swipe, though
// its length is about 41, because each axis is tested alone. An exact tie such as (30, 30) counts
// as vertical, here Up.
std::optional<PlayerSwipe::Direction> PlayerSwipe::DirectionOf(Vec2 move) const {
  const Vec2 travel = glm::abs(move);
  if (travel.x < swipeThreshold && travel.y < swipeThreshold) return std::nullopt;
  if (travel.x > travel.y) return move.x > 0 ? Direction::Right : Direction::Left;
  return move.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace taviq
