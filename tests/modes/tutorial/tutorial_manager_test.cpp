/*
 * Drives the TutorialManager with events and simulated time, and checks its states, the pauses it
 * makes and what it saves as TutorialStatus. Send is the base of the helpers: Do wraps an action
 * for it, and PlayShotWith uses it to play one shot of a lesson, from the closed input to the
 * resumed match. The tests share the running match through `game`, whose pause and
 * isTutorialActive the manager must give back when a course ends or is left.
 */
#include "modes/tutorial/tutorial_manager.h"

#include "data/save_manager.h"
#include "framework/input/input_manager.h"
#include "modes/mode_fixture.h"

namespace taviq {
namespace {

using enum TutorialStates;

class TutorialManagerTest : public ModeTest {
 protected:
  static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

  template <class Event>
  void Send(Event event) {
    events::Queue(event);
    // The event is only queued above, so time has to move on before its effects can be checked.
    engine.Advance(0.1f);
  }
  void Do(TutorialActions action) { Send(TutorialActionDoneEvent{action}); }

  /// The ball reaches the batsman, and waits for this swipe.
  void PlayShotWith(SwipeDirection direction) {
    Tutorial().SetStateTo(PlayShot);
    EXPECT_FALSE(InputManager::Instance()->canTakeInput);
    engine.Advance(1.2f);
    EXPECT_TRUE(InputManager::Instance()->canTakeInput);
    // A swipe in the wrong direction comes first: the match must stay paused until the right one
    // arrives.
    Send(SwipeEvent{SwipeDirection::DownLeft});
    EXPECT_TRUE(game.IsPaused());
    Send(SwipeEvent{direction});
    EXPECT_FALSE(game.IsPaused());
  }

  void EndMatch() {
    Tutorial().Object().Destroy();
    // The step lets the destruction take effect, so that the checks which follow see what the
    // manager leaves behind.
    engine.Step();
  }
};

TEST_F(TutorialManagerTest, TheSwipeCourseTeachesTwoShotsAndTheDefence) {
  game.SetCameraView(CameraView::Back);
  Tutorial().StartTutorial(TutorialType::BattingSwipe);
  for (const bool isLoft : {false, true}) {
    // The first round uses the state set by StartTutorial, while the second has to enter the
    // lesson by hand.
    if (isLoft) Tutorial().SetStateTo(ShotTypeTutorial);
    engine.Advance(0.6f);
    // The wrong button is pressed first and must not end the pause.
    Do(isLoft ? TutorialActions::SetShotTypeGround : TutorialActions::SetShotTypeLoft);
    EXPECT_TRUE(game.IsPaused());
    Do(isLoft ? TutorialActions::SetShotTypeLoft : TutorialActions::SetShotTypeGround);
    EXPECT_EQ(Tutorial().currentState, Default);

    PlayShotWith(isLoft ? SwipeDirection::Right : SwipeDirection::Left);
    engine.Advance(5);
    EXPECT_EQ(Tutorial().currentState, TrailABall);
    Do(TutorialActions::ConnectShot);
    engine.Advance(0.6f);
    EXPECT_EQ(Tutorial().currentState, Default);
  }
  // Two shots do not complete the course. Only the defence, played next, does.
  EXPECT_EQ(SaveManager::GetString("TutorialStatus"), "0_0_0");
  PlayShotWith(SwipeDirection::Down);
  engine.Step();
  EXPECT_FALSE(game.isTutorialActive);
  EXPECT_EQ(SaveManager::GetString("TutorialStatus"), "1_0_0");
}

TEST_F(TutorialManagerTest, TheTapCourseTakesItsDirectionFromTheButtonsOnly) {
  Tutorial().StartTutorial(TutorialType::BattingTap);
  engine.Advance(0.6f);
  // The same swipe is sent twice: as a finger on the screen it changes nothing, and marked as
  // fake, as from a button, it ends the lesson.
  Send(SwipeEvent{.swipeDirection = SwipeDirection::Left});
  EXPECT_EQ(Tutorial().currentState, ShotTypeTutorial);
  Send(SwipeEvent{.swipeDirection = SwipeDirection::Left, .isFakeSwipe = true});
  EXPECT_EQ(Tutorial().currentState, Default);
}

TEST_F(TutorialManagerTest, TheRunLessonNeedsARunAndItsCancel) {
  Tutorial().StartTutorial(TutorialType::BattingSwipe);
  Tutorial().SetStateTo(RunTutorial);
  // The first press makes the run and the second cancels it. The lesson pauses the match before
  // each of them and is over only after both.
  for (int press = 0; press < 2; ++press) {
    engine.Advance(2);
    EXPECT_TRUE(game.IsPaused() && game.isTutorialActive);
    Do(TutorialActions::PressRunButton);
  }
  EXPECT_FALSE(game.IsPaused() || game.isTutorialActive);
}

TEST_F(TutorialManagerTest, LeavingInTheMiddleDoesNotSpoilLaterMatches) {
  Tutorial().StartTutorial(TutorialType::BattingSwipe);
  engine.Advance(0.6f);
  EndMatch();
  EXPECT_FALSE(game.isTutorialActive);
  EXPECT_FALSE(game.IsPaused());
  EXPECT_FALSE(Tutorial().IsTutorialFinished(TutorialType::BattingSwipe));
}

TEST_F(TutorialManagerTest, AResetMadeDuringAMatchHolds) {
  SaveManager::SetString("TutorialStatus", "1_1_0");
  // Marks a lesson as visited, so that the reset has something to forget in the running manager.
  Tutorial().SetStateTo(TrailABall);
  TutorialManager::ResetTutorials();
  EXPECT_FALSE(Tutorial().IsStateVisited(TrailABall)) << "the course starts from its first lesson";
  EndMatch();
  // The end of the match must not write the old status back over the reset.
  EXPECT_FALSE(Tutorial().IsTutorialFinished(TutorialType::BattingTap));
}

TEST_F(TutorialManagerTest, AStoredStatusThatDoesNotReadCountsAsNothingFinished) {
  // A text that is too short, empty or has a letter loses everything, so only the tap course set
  // here is saved. A surplus fourth field is dropped, and the finished swipe course before it is
  // kept.
  for (const auto& [stored, saved] :
       {std::pair{"1_0", "0_1_0"}, {"", "0_1_0"}, {"1_x_0", "0_1_0"}, {"1_0_0_1", "1_1_0"}}) {
    SaveManager::SetString("TutorialStatus", stored);
    Tutorial().SetTutorialStatus(TutorialType::BattingTap, true);
    EXPECT_EQ(SaveManager::GetString("TutorialStatus"), saved) << stored;
  }
}

}  // namespace
}  // namespace taviq
