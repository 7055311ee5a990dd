#pragma once

#include "engine/core/ref.h"

namespace taviq {

/// A countdown on scaled time. Its owner calls `Update` once a frame.
class SimpleTimer {
 public:
  enum class TimerState { Running, Paused, Finished, Stopped };

  explicit SimpleTimer(float seconds, const Tracked* owner = nullptr) : timeToWait(seconds), assosiatedObj(owner) {}

  /// Goes on from the time left.
  void StartTimer() { timerState = TimerState::Running; }
  void PauseTimer(bool pause) { timerState = pause ? TimerState::Paused : TimerState::Running; }
  void StopTimer();
  void Update();

  /// Seconds; a finished timer may read slightly below zero.
  float GetTimeLeft() const { return timeToWait; }
  TimerState GetTimerState() const { return timerState; }
  bool IsFinished() const { return timerState == TimerState::Finished; }
  bool IsStopped() const { return timerState == TimerState::Stopped; }
  const Tracked* AssosiatedObj() const { return assosiatedObj; }

 private:
  TimerState timerState = TimerState::Stopped;
  float timeToWait;
  Ref<const Tracked> assosiatedObj;
};

}  // namespace taviq
