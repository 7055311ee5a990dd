#pragma once

#include <string>

#include "engine/scene/component.h"
#include "hud/rules/mode_score.h"

namespace taviq {

struct BallCompleted;

/// What the timer and dominator panels share: the clock and its ticking, the countdown, the score and the power-up.
class TimedModeHUD : public Component {
 public:
  /// Every frame while the clock runs.
  void UpdateTimer(float secondsLeft);
  /// An empty text hides it.
  void DisplayCountDownTime(const std::string& text);
  void BlinkTimer();
  void ShowAddedTime(float seconds);

  /// Runs count double for ten seconds of the clock.
  void SetPowerupActivated(bool on);
  void DisablePowerUp() { SetPowerupActivated(false); }
  bool PowerupActivated() const { return powerUpSeconds > 0; }
  int Score() const { return tally.score; }
  int Best() const { return tally.best; }

 protected:
  void OnCreate() override;
  void OnStart() override;

  virtual std::string ClockText(int wholeSeconds) const = 0;
  /// A boundary is worth so many coins.
  virtual void OnCoinsEarned(int /*coins*/) {}
  /// The pop-up of a ball's runs has grown to its full size.
  virtual void OnRunsShown(int /*runs*/) {}
  virtual void OnTimeUp() {}
  virtual void ShowTally();

  ModeScore tally;

 private:
  void OnBallCompleted(const BallCompleted& event);
  Routine ShowScorePopup(int runs, int multiplier);
  void ShowClock(float secondsLeft);
  void Tick(ClockTick tick);

  float powerUpSeconds = 0;
  ClockTick ticking = ClockTick::Unchanged;
};

}  // namespace taviq
