#pragma once

#include <optional>

#include "modes/tutorial/lesson.h"

// The batting tutorial, over three or more balls: choose a shot, play it, try it alone; the same with the other shot;
// then defend. The bowler and the delivery enter these states at the right moments.
namespace taviq {

/// Stops the run-up until the player has picked the kind of shot (swipe scheme) or its direction (tap scheme).
class ShotTypeTutorial : public Lesson {
 public:
  explicit ShotTypeTutorial(TutorialManager& manager) : Lesson(TutorialStates::ShotTypeTutorial, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;
  /// For a prompt that can be accepted or skipped: play on until a shot connects, or go on to the lofted shot.
  void OnClickedYes();
  void OnSkipped();

 private:
  struct Step;
  const Step& CurrentStep() const;
  /// A choice that is already selected cannot be pressed, so the one that is asked for must not be.
  void UndoAnswer() const;
  void Highlight(bool isOn) const;

  float timer = 0;
  bool isStarted = false;
};

/// Freezes the ball at the perfect moment until the player makes the shot that is asked for.
class PlayShotTutorial : public Lesson {
 public:
  explicit PlayShotTutorial(TutorialManager& manager) : Lesson(TutorialStates::PlayShot, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  struct Step {
    TutorialActions action = TutorialActions::None;
    std::string prompt;
    SwipeDirection direction = SwipeDirection::None;  ///< of the arrow, or the one that the tap scheme is set to
  };

  Step SwipeStep() const;
  Step TapStep() const;
  void PrepareControls() const;
  void ShowHint(bool isShown) const;
  void MoveOn();

  Step step;
  std::optional<float> secondsToHint;  ///< real time; touches count only once the hint shows
};

/// "Your turn": balls that the player times alone, until one is well struck.
class TrailBallState : public Lesson {
 public:
  explicit TrailBallState(TutorialManager& manager) : Lesson(TutorialStates::TrailABall, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  void CoachBetweenBalls();

  float secondsSinceSuccess = 0;
  bool isAnnounced = false;
};

/// Has the player call a run and then cancel it.
class RunButtonTutorial : public Lesson {
 public:
  explicit RunButtonTutorial(TutorialManager& manager) : Lesson(TutorialStates::RunTutorial, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  enum class Phase { BallInPlay, AskedToRun, Running, AskedToCancel };

  void Ask(Phase next, std::string_view prompt, bool isTop);
  void Wait(Phase next);
  static void PlayOn();

  Phase phase = Phase::BallInPlay;
  float timer = 0;
};

/// Waits for the next ball's pause, explains the power shot, and ends the tutorial.
class TutorialComplete : public Lesson {
 public:
  explicit TutorialComplete(TutorialManager& manager) : Lesson(TutorialStates::TutorialComplete, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
};

}  // namespace taviq
