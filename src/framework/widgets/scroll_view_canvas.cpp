/*
 * Turns a strip of pages one page at a time. Swipes and outside calls both end in TurnTo, which
 * records the new page and its target; the strip itself moves later, a little in each frame, in
 * Ease. OnFrame eases before it reads input, so a page turned by a swipe starts to slide in the
 * next frame.
 */
#include "framework/widgets/scroll_view_canvas.h"

#include <cmath>

#include "engine/input/input.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

constexpr float kSteepestSwipe = 0.5f;  // the y of its direction
constexpr float kShortestSwipe = 15;    // pixels; a tap on a button may wobble by less
constexpr float kArrivedWithin = 0.01f;

}  // namespace

void ScrollViewCanvas::OnStart() {
  if (selectsStadium) GameManager::Instance()->stadiumType = 0;
}

void ScrollViewCanvas::OnFrame() {
  Ease();
  if (!disableSwipe) ReadSwipe();
  if (!prevBtn || !nextBtn) return;
  nextBtn->SetActive(HasNextPage());
  prevBtn->SetActive(i > 0);
}

bool ScrollViewCanvas::HasNextPage() const {
  const auto pageWidth = static_cast<float>(moveVal + setChallengeWindowEnd);
  // With a strip 3000 wide and pages of 1000, 3000 / 1000 - 1 is 2: pages 0 and 1 have a next one,
  // page 2 has none.
  return swapScreen && pageWidth > 0 && swapScreen->Width() / pageWidth - 1 > static_cast<float>(i);
}

void ScrollViewCanvas::MoveLeft() {
  if (HasNextPage()) TurnTo(i + 1);
}

void ScrollViewCanvas::MoveRight() {
  if (i <= 0) return;
  if (selectsStadium && GameManager::Instance()->stadiumType > 0) --GameManager::Instance()->stadiumType;
  TurnTo(i - 1);
}

void ScrollViewCanvas::TurnTo(int page) {
  i = page;
  move = true;
  MoveChallengeScreen();
  paged.Emit(i);
}

void ScrollViewCanvas::Ease() {
  if (!move || !swapScreen) return;
  const Vec2 position = swapScreen->AnchoredPosition();
  const float rest = targetPosition - differencePos;
  move = std::abs(position.x - rest) > kArrivedWithin;
  // Close enough, the strip snaps to its exact rest and, with move now false, easing ends.
  swapScreen->SetAnchoredPosition({move ? Lerp(position.x, rest, Smooth(smoothTime)) : rest, position.y});
}

void ScrollViewCanvas::ReadSwipe() {
  const input::Pointer& pointer = input::Primary();
  if (pointer.pressed) firstPressPos = pointer.position;
  if (!pointer.released || !firstPressPos) return;
  const Vec2 swipe = pointer.position - *firstPressPos;
  firstPressPos.reset();
  // The length is tested first, so a press without movement is never normalized.
  if (Length(swipe) <= kShortestSwipe || std::abs(Normalized(swipe).y) >= kSteepestSwipe) return;
  if (swipe.x < 0) {
    MoveLeft();
  } else {
    MoveRight();
  }
}

}  // namespace taviq
