#pragma once

#include "framework/core/singleton.h"
#include "framework/events/game_events.h"

namespace taviq {

/// Turns the first finger, or else the mouse, into drag, tap and swipe events.
class InputManager : public SingleTon<InputManager> {
 public:
  using SwipeEvent = taviq::SwipeEvent;
  using TAPEvent = taviq::TAPEvent;
  using DragEvent = taviq::DragEvent;

  /// None for a swipe no longer than `minSwipeLength`, unless `ignoreMagnitude`.
  SwipeDirection GetSwipeDir(Vec2 swipe, bool ignoreMagnitude = false) const;
  SwipeLength GetSwipeLength(Vec2 swipe) const;
  /// Of the last swipe, from 0.1 to 1.
  float GetSwipeSpeedFactor() const;
  /// Pixels as a share of the screen's width, at most 1.
  static float GetResolutionIndependentVal(float pixels);
  void SetInitialTouchPos(Vec2 position);

  float minSwipeLength = 15;     ///< Pixels.
  int longSwipePercentage = 10;  ///< Of the screen's width.
  bool canTakeInput = true;
  bool canDrag = false;  ///< Until it is set, moves are not tracked and the mouse reports no release.
  bool showSwipeParticles = false;
  bool showTapParticles = false;
  static inline SwipeDirection swipeDirection = SwipeDirection::None;  ///< The one last classified.

  void OnCreate() override { SetCheckForAppQuitting(false); }
  /// Ahead of the event bus, so that a touch acts in the frame in which it is made.
  int UpdateOrder() const override { return EventManager::kUpdateOrder - 1; }
  void OnFrame() override;

 private:
  void ReadTouch();
  void ReadMouse();
  void Track(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);

  Vec2 initialClickPos;
  Vec2 currentSwipe;
  float swipeTime = 0;
};

}  // namespace taviq
