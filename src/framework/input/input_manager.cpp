/*
 * Measures a press from where it began to where it is now and queues the result as events. OnFrame
 * reads either the first touch or the mouse; both lead to Move and Release, which share Track to
 * update the swipe and its direction.
 */
#include "framework/input/input_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/input/swipe.h"

namespace taviq {

SwipeDirection InputManager::GetSwipeDir(Vec2 swipe, bool ignoreMagnitude) const {
  // The limit itself is too short: at 15, a swipe of exactly 15 pixels gives None.
  return ignoreMagnitude || Length(swipe) > minSwipeLength ? ClassifySwipe(swipe) : SwipeDirection::None;
}

SwipeLength InputManager::GetSwipeLength(Vec2 swipe) const {
  // At 10 percent, a screen 1920 pixels wide needs more than 192 pixels for a long swipe.
  const float longest = static_cast<float>(longSwipePercentage * application::ScreenSize().x) / 100;
  return Length(swipe) > longest ? SwipeLength::Long : SwipeLength::Short;
}

float InputManager::GetSwipeSpeedFactor() const {
  return SwipeSpeedFactor(GetResolutionIndependentVal(Length(currentSwipe)), swipeTime);
}

float InputManager::GetResolutionIndependentVal(float pixels) {
  return std::min(pixels / static_cast<float>(application::ScreenSize().x), 1.f);
}

void InputManager::SetInitialTouchPos(Vec2 position) {
  initialClickPos = position;
  swipeTime = 0;
}

void InputManager::OnFrame() {
  if (!canTakeInput) return;
  if (input::Touches().empty()) {
    ReadMouse();
  } else {
    ReadTouch();
  }
}

void InputManager::ReadTouch() {
  const input::Touch& touch = input::Touches().front();
  if (touch.phase == input::TouchPhase::Began) SetInitialTouchPos(touch.position);
  if (touch.phase == input::TouchPhase::Moved && canDrag) Move(touch.position);
  if (touch.phase == input::TouchPhase::Ended) Release(touch.position);
}

void InputManager::ReadMouse() {
  const input::Pointer& mouse = input::Mouse();
  if (mouse.pressed) {
    SetInitialTouchPos(mouse.position);
  } else if (mouse.held && canDrag) {
    Move(mouse.position);
  } else {
    // Release classifies the swipe again, so this reset does not lose the direction of a drag that
    // ends in this frame.
    swipeDirection = SwipeDirection::None;
  }
  if (mouse.released && canDrag) Release(mouse.position);
}

void InputManager::Track(Vec2 position) {
  currentSwipe = position - initialClickPos;
  swipeDirection = GetSwipeDir(currentSwipe);
}

void InputManager::Move(Vec2 position) {
  // Time grows only in frames that report a move, and Release adds none.
  swipeTime += time::Delta();
  Track(position);
  events::Queue(DragEvent{.dragDirection = swipeDirection});
}

void InputManager::Release(Vec2 position) {
  Track(position);
  events::Queue(TAPEvent{.tapScreenPos = Vec3(position, 0)});
  events::Queue(SwipeEvent{.swipeDirection = swipeDirection, .swipeLength = GetSwipeLength(currentSwipe)});
  events::Queue(DragEvent{.dragDirection = swipeDirection, .dragEnd = true});
}

}  // namespace taviq
