/*
 * Only a running timer counts down. Pausing keeps the time left; stopping clears it, so a
 * restarted timer finishes at its next Update.
 */
#include "framework/core/simple_timer.h"

#include "engine/core/time.h"

namespace taviq {

void SimpleTimer::StopTimer() {
  timerState = TimerState::Stopped;
  timeToWait = 0;
}

void SimpleTimer::Update() {
  if (timerState != TimerState::Running) return;
  timeToWait -= time::Delta();
  if (timeToWait <= 0) timerState = TimerState::Finished;
}

}  // namespace taviq
