#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "minigames/keeper_rules.h"

namespace taviq {

class Animator;
class BotScoreCard;
class Challenge;
class KeeperHUD;
class KeeperMechanincs;

/// The bowling machine of the wicket-keeping game, and its rules: the balls, the judging of each catch, the knock-out
/// rounds of the free game and the catches-within-balls rule of a challenge.
///
/// Each ball flies twice along one path. An unseen "fake" ball finds where and when it reaches the keeper; then the
/// visible "real" ball leaves with the same velocity and spin, and arrives there after the same time. That time
/// says when a press is early and when the catch is judged.
class Launcher : public Component {
 public:
  using KeeperState = keeping::KeeperState;
  using TutorialState = keeping::TutorialState;
  using KnockOutState = keeping::KnockOutState;

  /// Null outside the keeping scene.
  static Launcher* Instance() { return instance; }

  /// Starts the next ball, unless the game is over.
  void FireFakeBall();
  /// The fake ball has reached the keeper at `position`.
  void FireRealBall(Vec3 position);
  /// Sends the real ball after the fake one.
  void FireDelayed();
  /// Launches a ball of the kind that `fakeBall` says.
  void AimBallToTarget();
  /// Velocity in m/s that carries a ball from `origin` to `target` in `seconds` under the world's gravity.
  Vec3 calculateBestThrowSpeed(Vec3 origin, Vec3 target, float seconds) const;

  /// A direction button, "1" to "10", was pressed.
  void OnDirectionSelected(int dir);
  /// The real ball has reached the keeper. True when he caught it.
  bool OnBallCompleted();
  /// The knock-out test, at the end of each ball of the free game.
  void UpdateState();
  /// Ends the game with the free game's place, or 1 (won) and 2 (lost) in a challenge.
  void OnGameOver(int r);
  /// Records the chosen action and starts the keeper on it.
  void SetKeeperState(KeeperState state);
  void AnimateBowlingMachine();
  /// Takes the rules of a keeping challenge, if one is being played, and opens the first screen.
  void Initialize();

  void ShowTutorial(TutorialState state) { tutorialState = state; }
  void DecideDirection(Vec3 position, KeeperState direction);
  void ValidState(float sideways, float vertical);
  void ResetTimer();

  int BestScore() const { return bestScore; }
  int Rank() const { return rank; }
  bool IsWon() const { return isWon; }
  int CatchesTarget() const { return catchesTarget; }
  int NumBallsToBeBowled() const { return BallsToBeBowled; }
  bool IsStoryMode() const { return isStoryMode; }
  bool IsSeriesMode() const { return isSeriesMode; }
  /// Story or series: the game ends by catches within balls.
  bool IsChallenge() const { return isStoryMode || isSeriesMode; }
  TutorialState TutState() const { return tutorialState; }
  float TimeSpent() const { return timerSpent; }
  void SetTimeSpent(float seconds) { timerSpent = seconds; }
  bool IsCaught() const { return currentState == validState; }
  int GetScore() const;
  int GetBallCounts() const;
  int GetLevel() const;
  KeeperState ValidAction() const { return validState; }
  /// Seconds of the real flight still to go, and its whole length.
  float SecondsLeft() const { return timer; }
  float FlightSeconds() const { return expectedTime; }
  bool IsFakeBallInFlight() const { return fakeBall; }
  bool IsJudged() const { return ActionDone; }
  KnockOutState KnockOuts() const { return kstate; }
  /// The challenge that set up this game, if any.
  Challenge* PlayedChallenge() const;

  // Settings of the scene.
  std::string ballModel;          ///< Template path: a `Body` with a sphere `Collider`, its looks in "Visual".
  Ref<SceneObject> targetObject;  ///< Moved to each pitching point; its height is theirs.
  float time = 0.5f;              ///< s from the launch to the pitching point; 0.05 less after each knock-out.
  float swingFactor = 30;         ///< Spin about the ball's right axis.
  Ref<KeeperMechanincs> keeperMechanics;
  Ref<SceneObject> keeperHeightTransform;      ///< The frame of the arrival's sideways offset, +x to the keeper's left.
  std::vector<Ref<SceneObject>> markerTutPos;  ///< The lesson's pitching points: straight, in-swing, out-swing.
  std::vector<SoundPtr> modeAudioClips;        ///< A catch, a miss.
  float shortRange = 0.8f;                     ///< m aside beyond which a side catch is needed.
  Ref<SceneObject> leftPosition;               ///< Where every ball leaves from.
  float roundTime = 30;                        ///< s of a knock-out round.

  // State.
  int bestScore = 0;
  bool fakeBall = false;
  float timer = 0;  ///< Up during the fake flight, then down from `expectedTime` during the real one.
  float expectedTime = 0;
  Vec3 expectedDir;
  Vec3 expectedTorque;
  Vec3 expectedPosition;
  KeeperState currentState = KeeperState::None;
  KeeperState validState = KeeperState::None;
  bool isEarly = false;
  bool ActionDone = false;
  TutorialState tutorialState = TutorialState::NONE;
  bool isTutorialShown = false;
  bool isTutorialAnswered = false;  ///< The prompt of the current ball has had its press.
  bool isTutorialJustFinished = false;
  bool isStoryMode = false;
  bool isSeriesMode = false;
  int catchesTarget = 1000;
  int BallsToBeBowled = 100;
  bool isWon = false;
  int rank = 0;
  KnockOutState kstate = KnockOutState::KNOCKOUT_NONE;
  float timerSpent = 0;  ///< s left in the round.
  std::vector<std::string> knockedPlayers;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void Judge();
  void TakeChallenge(const Challenge& challenge);
  /// Strikes the lowest row off the card; true when that was the player.
  bool KickIsPlayer();
  /// A ball that never reached the keeper lets the next one go.
  void OnBallLost(int serial);
  bool IsGameOver() const;

  Ref<SceneObject> shortLength, fullLength;
  Ref<KeeperHUD> hud;
  Ref<Animator> machine;
  Ref<BotScoreCard> scoreCard;
  int ballSerial = 0;  ///< Counts launches, so that a lost ball is known.

  static inline Ref<Launcher> instance;
};

}  // namespace taviq
