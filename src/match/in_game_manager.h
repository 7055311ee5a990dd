#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/core/state_machine.h"
#include "framework/enums.h"
#include "match/in_game_state_type.h"
#include "match/screen_queue.h"

namespace taviq {

class BallData;
class Cheerleaders;
class Commentator;
class CustomScores;
class ListItem;
struct MatchCompletedEvent;
struct MatchResult;
struct OverCompletedEvent;
struct PlayerOutEvent;
struct TeamSessionComplete;
struct TestDayComplete;

/// Drives one match: its state machine, the screens between balls and the clock of the timed modes. It also carries
/// the flags that delivery, players and interface share. One lives in every stadium scene.
class InGameManager : public Component {
 public:
  using InGameStateType = taviq::InGameStateType;

  /// Values of `isShowPlayerIntro`, which combine.
  static constexpr int kIntroduceStriker = 1;
  static constexpr int kIntroduceRunner = 2;

  static InGameManager* Instance();

  InGameManager() = default;
  InGameManager(const InGameManager&) = delete;

  InGameStateType CurrentState() const;
  void SetStateTo(InGameStateType state);
  void GotoPrevState();
  /// Ends the presentation that is running: a signal, a celebration, a replay.
  void SkipButton();
  /// The delivery is over: starts the presentations that follow a ball.
  void ResetToDefaults(bool isImmediate = false);
  /// Shows the openers' cards, if they are still due.
  void CheckForPlayerIntroState();
  /// The result is in, whether or not the mode has a `gameCompleteType` for it.
  bool IsMatchOver() const { return isMatchCompleted || gameCompleteType != GameCompleteType::None; }

  // ---- Who plays

  /// Starts an innings; `isBatting` is about the user's side.
  void OnTossSelected(bool isBatting, bool disablePrevScreen);
  /// The scores are what a batsman who is new to the crease starts on.
  void OnBatsmanSelected(int batsmanID, int runnerID, int playerScore = 0, int runnerScore = 0);
  void OnBowlerSelected(int bowlerID);
  /// Online, the bowling side has named the bowler of the ball: he bowls on this device too.
  void NameBowler(int bowlerID) { SelectBowler(bowlerID); }
  /// `playerID`, or -1 when he is out.
  int ValidateBatsman(int playerID) const;
  void UpdateJersey();
  void ToggleBattingAndBowling();
  /// A three-star batsman or all-rounder of `nation` (`None`: of any side), or -1.
  int PickRandomBatsmanFromAnyNation(Nation nation) const;

  // ---- Screens

  void AddScreenToShow(UIScreenID screen, bool disablePrevScreen);
  /// The screen on show is done.
  void ShowNextInGameScreen();
  void ClearScreens() { screensToDisplay.Clear(); }
  /// Goes on to the next match of a tournament, or to the screen that says the user is out of it.
  void CheckTournamentEnd();
  /// These replace the rows of `list`.
  void UpdateBowlerSelectionScreen(ListItem& list);
  void UpdateBatsmanSelectionScreen(ListItem& list);
  void UpdateSessionBatsmanScreen(ListItem& list) { UpdateBatsmanSelectionScreen(list); }
  void UpdateSessionBowlerScreen(ListItem& list);

  // ---- The ball and the over

  /// Whether the computer's bowler oversteps on this ball, as he does by `chance` on any ball of any format.
  bool IsNoBall(float chance);
  /// Adds a ball to the over in progress or, with `reset`, empties it.
  void SetCurrentOverData(const BallData* ball, bool reset);
  /// Sixes in a row in this over, counting one that is in the air.
  int GetConsecutiveSixesCount() const;
  void SetFielderCelebrationCamera();
  void SetCameraToRunout(float waitSeconds);
  Commentator* CommentatorVO() const;

  // ---- The clock of the timed modes

  void ShowCounterMeter();
  /// Counts the user in, then starts the clock. Nothing while either is already running.
  void StartCoutnDown(float seconds);
  void AddTime(float seconds);

  /// The name of the level last picked in the menus.
  static inline std::string gameDifficulty;

  /// The template of the coin for the toss that is acted out on the pitch.
  std::string tossCoin;
  std::vector<TexturePtr> nationTextures;  ///< Flags, by `Nation` less one.
  Ref<CustomScores> contestScores;
  Ref<Cheerleaders> cheerleaders;
  Ref<SceneObject> celebrationCamHolder;

  ScreenQueue screensToDisplay;
  BattingControlsType battingControlType = BattingControlsType::Tap;
  bool isBowling = false;  ///< The user's side is.
  bool isFreeHit = false;
  bool isPowerShotActive = false;
  bool isLastBallHitBatsman = false;
  bool isGivenToThirdUmpire = false;
  bool isFielderCelebrating = false;
  bool isBatsmanCelebration = false;
  int isShowPlayerIntro = 0;             ///< Who walks on before the next ball.
  bool isPlayerStatsStateNeeded = true;  ///< The openers' cards have not been shown yet.
  bool isJustDayCompleted = false;
  SwipeDirection previousDirection = SwipeDirection::None;
  int previousScore = 0;
  int numSixesInThisOver = 0;
  float playerAnimatorValue = 0;

  float elapsedTime = -1;  ///< Seconds LEFT on the clock.
  bool startTimer = false;
  int timerModeCoinsEarned = 0;
  bool isTopInLeaderboards = false;

  GameCompleteType gameCompleteType = GameCompleteType::None;
  std::shared_ptr<MatchResult> worldCupMatchResult;
  bool isResultReported = false;  ///< The tournament has booked `worldCupMatchResult`.

 protected:
  int UpdateOrder() const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void StopLoading();
  void SelectBatsmen(int batsmanID, int runnerID, int playerScore, int runnerScore);
  void SelectBowler(int bowlerID);
  void SendAnalyticsImpressionCount();
  void WatchConnection();
  Routine EndBall(bool isImmediate);
  void SetRunoutCamera();
  void SwitchStateInNextFrame();

  void OnOverComplete(const OverCompletedEvent& event);
  void OnPlayerOut(const PlayerOutEvent& event);
  void OnTeamSessionComplete(const TeamSessionComplete& event);
  void OnTestDayComplete(const TestDayComplete& event);
  void OnMatchComplete(const MatchCompletedEvent& event);

  void SetUpClock();
  Routine StartCount(float seconds);
  void UpdateTimer();
  Routine EndTimerMode(std::string displayText);

  StateMachine inGameMachine;
  int sixesInARow = 0;
  bool captainIcon = false;  ///< A batting list has been drawn.
  bool isCountDownStarted = false;
  bool isMatchCompleted = false;
  bool onMatchComplateFlag = false;  ///< `worldCupMatchResult` has been built during this ball.
  bool isConnectionLost = false;
};

}  // namespace taviq
