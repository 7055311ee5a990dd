#pragma once

#include "modes/tutorial/lesson.h"

// Lessons outside the batting tutorial's course, which no match enters by itself.
namespace taviq {

/// One step for each visit (see BowlingTutorialStates); the bowler's states enter it again to move on.
class BowlingTutorial : public Lesson {
 public:
  explicit BowlingTutorial(TutorialManager& manager) : Lesson(TutorialStates::BowlingTutorial, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
};

class TimingMeterTutorial : public Lesson {
 public:
  explicit TimingMeterTutorial(TutorialManager& manager)
      : Lesson(TutorialStates::BattingTimingMeterTutorial, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  float realSecondsShown = 0;
};

class BatsmanMovementTutorial : public Lesson {
 public:
  explicit BatsmanMovementTutorial(TutorialManager& manager)
      : Lesson(TutorialStates::BatsManMovementTutorial, manager) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override { Show(false); }

 private:
  static void Show(bool isShown);
};

class TutorialStumping : public Lesson {
 public:
  explicit TutorialStumping(TutorialManager& manager) : Lesson(TutorialStates::Stumping, manager) {}

  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
};

}  // namespace taviq
