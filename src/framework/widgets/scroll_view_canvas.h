#pragma once

#include "engine/core/signal.h"
#include "engine/ui/rect.h"

namespace taviq {

/// A wide strip of pages that moves one page at a time, by a swipe anywhere or by its screen's buttons.
class ScrollViewCanvas : public Component {
 public:
  /// To the next page, if there is one.
  void MoveLeft();
  /// To the previous page.
  void MoveRight();
  /// Aims at page `i` without starting to move.
  void MoveChallengeScreen() { targetPosition = static_cast<float>(-moveVal * i); }
  bool HasNextPage() const;

  Ref<ui::Rect> swapScreen;  ///< The strip, whose anchored x is 0 on the first page.
  Ref<SceneObject> prevBtn;  ///< These two are shown only when they lead somewhere.
  Ref<SceneObject> nextBtn;
  int moveVal = 0;                ///< The width of a page.
  int setChallengeWindowEnd = 0;  ///< Added to it when the pages are counted.
  float differencePos = 0;        ///< The strip rests this far left of the page's position.
  float smoothTime = 0.3f;        ///< 0..1; eased, it is the share of the way that one frame covers.
  bool disableSwipe = false;
  bool selectsStadium = false;  ///< Paging back lowers the game's `stadiumType`.
  int i = 0;                    ///< The page.
  float targetPosition = 0;
  bool move = false;
  Signal<int> paged;  ///< With the new page.

  void OnStart() override;
  void OnFrame() override;

 private:
  void TurnTo(int page);
  void Ease();
  void ReadSwipe();

  std::optional<Vec2> firstPressPos;
};

}  // namespace taviq
