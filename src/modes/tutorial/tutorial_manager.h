#pragma once

#include <map>

#include "delivery/shot_types.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "framework/enums.h"

namespace taviq {

struct SwipeEvent;
struct TutorialActionDoneEvent;

/// The steps of the bowling lesson, numbered by the visits of its state.
enum class BowlingTutorialStates {
  PRESETS = 1,
  MARKER,
  BOWLING_WAIT,
  BOWLING_METER,
  FULL_LENGTH,
  INSWINGER,
  LEGSPIN,
  DONE,
  MAX
};

/// The guided tutorial. It runs inside an ordinary match, which it pauses until the player has done what a lesson asks.
/// It lives as long as the match's scene.
class TutorialManager : public SingleTon<TutorialManager> {
 public:
  TutorialManager() = default;
  TutorialManager(const TutorialManager&) = delete;

  /// Makes every tutorial run again, also when called in the middle of a match.
  static void ResetTutorials();
  /// Marks every tutorial as finished, so that none starts until they are reset.
  static void SkipTutorials();
  /// Whether no tutorial is left to start.
  static bool AreTutorialsSkipped();

  void StartTutorial(TutorialType type);
  void StartTutorialAfter(TutorialType type, float seconds);
  bool IsTutorialActive() const { return activeTutorial != TutorialType::MAX; }
  bool IsBattingTutorial() const;
  bool IsBowingTutorial() const { return activeTutorial == TutorialType::Bowling; }
  /// Always true for bowling, and in the modes against the clock.
  bool IsTutorialFinished(TutorialType type) const;
  /// Stores the flag. Finishing the active tutorial ends it.
  void SetTutorialStatus(TutorialType type, bool isFinished);

  /// Enters a lesson, again if it is the current one. The visit is counted first, so the first entry reads 1.
  void SetStateTo(TutorialStates state);
  int GetNoOfTimesStateVisited(TutorialStates state) const;
  bool IsStateVisited(TutorialStates state) const { return GetNoOfTimesStateVisited(state) > 0; }
  bool IsBowlingState(BowlingTutorialStates step) const;

  /// Begins a step that succeeds once all of `required` has been done.
  void SetupTutorialState(TutorialActions required);
  void ResetActions() { SetupTutorialState(TutorialActions::None); }
  bool IsActionRequired(TutorialActions action) const;
  void SetNextBallType(BallDirection line, BallLength length);
  /// Told of every shot; those of a lesson or a trial ball are remembered.
  void SetShotType(ShotTiming timing);

  TutorialType activeTutorial = TutorialType::MAX;
  TutorialStates currentState = TutorialStates::Default;
  bool isCurrentStateSuccess = false;
  bool canShowRunButton = false;
  bool canShowBatsmanMovement = false;
  BallDirection ballLine = BallDirection::OFF;  ///< of the computer's next ball, while a tutorial runs
  BallLength ballLength = BallLength::GOOD_LENGTH;
  bool isInTapToContinueScreen = false;  ///< written by the waiting bowler
  int noOfShotsPlayed = 0;
  ShotTiming prevShotTiming = ShotTiming::NONE;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnTutorialActionDone(const TutorialActionDoneEvent& event);
  void OnSwipe(const SwipeEvent& event);
  void EndTutorial();

  StateMachine tutorialFSM;
  int actionsNeeded = 0;  ///< bits of TutorialActions
  int actionsPerformed = 0;
  std::map<TutorialStates, int> statesVisited;
};

}  // namespace taviq
