#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The quiz's clock, in seconds of game time. It runs only between the start of a game and its end, and stands
/// still while a continue offer is open.
class TRIVIA_TimeManager : public Component {
 public:
  /// The configuration's full time, and the clock running.
  void StartGameTimer();
  void CorrectAnswerTimerUpdate();
  void WrongAnswerTimerUpdate();
  /// The time that a watched video gives.
  void GiveReward();
  void PasueTimer() { pauseTimer = true; }
  void ResumeTimer() { pauseTimer = false; }
  bool IsGameOver() const { return remainingTime <= 0; }
  /// Truncated to whole seconds.
  int GetRemainingTime() const { return static_cast<int>(remainingTime); }
  bool IsRunning() const { return gameStarted && !pauseTimer; }

  float remainingTime = 0;
  bool gameStarted = false;  ///< From the first game on.
  bool pauseTimer = false;

 private:
  void OnFrame() override;
};

}  // namespace taviq
