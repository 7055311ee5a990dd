#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "delivery/ball_data.h"
#include "delivery/rules/batting_grid.h"
#include "delivery/rules/bowling_rules.h"
#include "delivery/rules/flight.h"
#include "delivery/rules/prediction.h"
#include "delivery/rules/shot_table.h"
#include "engine/audio/audio.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Slider;
}
class BallMovement;
class GridFollowBatsman;
class MyPlayer;
class PlayableShots;
class Stumps;
struct BatsmanSwipeEvent;
enum class HUDControlType;

/// Runs one delivery at a time and holds the state of the current ball, which the rest of the match reads. One lives
/// in every stadium scene. Its source is split by the phases below: game_mechanics.cpp has the cycle and the effects,
/// and _bowling, _batting and _outcome the rest.
class GameMechanics : public Component {
 public:
  using ShotType = taviq::ShotType;
  using ShotTiming = taviq::ShotTiming;
  using SubDivision = taviq::SubDivision;
  using GridPos = taviq::GridPos;
  using PosNTime = taviq::PosNTime;
  enum class BallState { NONE, BOWLING, INPLAY };

  /// Null outside a match.
  static GameMechanics* Instance();

  // ---- Set-up
  /// Takes the skill and look of the equipped bat or ball, for the side that the user is on.
  void SetEquippedItems(bool isBatting);
  /// The objects of the timed modes stand where the bowler's stumps otherwise do.
  void EnableTimerModeElements(bool isOn);
  void SetHighScore(int score, int highScore);

  // ---- The cycle of a ball
  void ReleaseTheBall(Vec3 wristPos);
  /// The ball has planned its flight: starts the batting timer and a new record.
  void BeginDelivery(const flight::Delivery& delivery);
  /// Sets the next ball up in a moment.
  void SetToDirectionSelection();
  void BackToDirectionSelection();
  void ResetPlayerStates();
  void HideBowlingBall();
  Routine FollowBowlingBall(Ref<SceneObject> ball, float seconds);
  /// The predicted points before `arrayValToConsider`.
  std::span<const PosNTime> PredictedPath() const;

  // ---- Bowling
  void SetBowlingParameters(BowlingStyle style);
  /// Start or stop a meter; `speed` is in widths of the meter per second.
  void AnimateDirectionSelection(bool isOn, float speed = 1);
  void AnimateBallSpeedSelection(bool isOn, float speed = 1, float stopAt = 1);
  /// Takes the swing from its meter or, with `isDirect`, `value` m/s as it is.
  void SetSwing(float value = 0, bool isDirect = false);
  /// The speed meter's value; -1 without a HUD.
  float GetBowlingSpeed() const;
  bool IsBallSpeedControlStopped() const;
  /// Take the speed, and with it a no-ball, from this device's meter or from the online opponent's.
  void SetBowlingSpeed();
  void SetBowlingSpeedMultiplayer();
  /// The computer's meters are never shown.
  void EnableBowlingControls(HUDControlType control, bool isOn);
  void DisableBowlingCtrls();
  void CheckForLegSideWide();

  // ---- Batting
  void SetGridCalculationForLefty(bool isLefty);
  void SetBattingTimingsForPlayer(float rating);
  const SwipeTimings& Windows() const;
  /// World x of the batsman's guard for the coming ball. Also fixes that ball's pace.
  float GetTheXOffset();
  /// The cell of this ball in the batsman's own terms. Call it once a ball: it renames `curBallDir` for a left-hander.
  GridPos GetTheGrid();
  /// Empty when the ball is out of reach. Calls GetTheGrid().
  std::vector<SwipeDirection> GetCurrentPlayableShotList();
  /// He has only one stroke, except in a lesson, which waits for the right one.
  bool IsShotDecided() const;
  /// Decides the shot. With timing NONE it is a person's swipe, and is timed now.
  void BattingDecision(const BatsmanSwipeEvent& swipe, ShotTiming timing);
  /// Plays the online opponent's shot; false while the batsman is not ready for it.
  bool MultiplayerBattingDecision();
  /// The moment at which bat meets ball, if the shot connects and the ball is still there to be hit.
  void EnableBattingBall();
  /// A well-timed shot is on its way that has not reached the ball yet.
  bool IsTimelyContactDue() const;
  SwipeDirection GetBatHitBallDir() const;
  void ResetTimingMeter();
  /// Shows the timing meter and runs it down to `value`.
  Routine SetTimingMeterMarker(float value);

  // ---- Wickets and the outcome
  /// Gives the batsman out if the ball that struck him would have hit the stumps.
  bool CheckForLBW(bool isFullToss, Vec3 pitchPos);
  /// Any wicket also stirs the crowd.
  void SetWicketType(WicketType type);
  /// The wicket was broken; notes how close the batsman was, for the third umpire.
  void SetIsStumped(bool isBroken);
  void SetBowlingSideStumping(bool isBowlersEnd = true) { isBowlideSideStump = isBowlersEnd; }
  /// Takes a `Stumps::k...` break type: breaks the wicket that was thrown at, or stands both up again.
  void PlayStumps(int breakType);
  void ShowStumps(bool isOn);
  bool IsStrikersWicket(const SceneObject& part) const;
  static Vec3 BattingStumpsPos();
  /// The delivery would go on to hit the stumps.
  bool IsBallOnTheStumps() const;
  bool CanShowThirdUmpire() const;
  /// True for out.
  bool GetUmpireDecisionResult() const;
  SceneObject* GetThirdumpireHoarding();
  void PlayThirdUmpireHoardingAnim(bool isShown);
  /// Spells a decision out on the board, after two seconds of "decision pending".
  Routine ShowUmpireDecision(bool isOut);
  /// The ball is dead: fills its record and credits the user's career.
  void SetBallData();
  /// Queues `BallCompleted`.
  void RaiseBallData();
  /// Takes the wicket back after a revive.
  void OverrideWicket();
  /// Whether the record holds an extra or a boundary.
  bool ShowUmpire() const;

  // ---- Effects
  void PlayAudio(int clip, float clipVolume = 0.45f);
  void PlayAudio(AudioStates clip, float clipVolume = 0.45f) { PlayAudio(static_cast<int>(clip), clipVolume); }
  void StartSixSound(bool isHumanBatsman);
  void InitiateDeviceVibration();
  void EnableCrowdCameraFlashes(bool isOn);
  void ShowFakeBall(bool isOn);
  /// Gives a stand-in the look of the match ball.
  void DressBall(const SceneObject* ball) const;
  void AnimateBowlingMachine();

  // ---- Set with the scene
  Ref<SceneObject> bowlingBallObj;
  Ref<SceneObject> fakeBall;                 ///< In the bowler's hand.
  Ref<SceneObject> timerModeBallInitialPos;  ///< The bowling machine.
  Ref<SceneObject> bowlingWickets;
  Ref<SceneObject> crowdCameraFlashEffect;
  Ref<SceneObject> blackPanel;
  std::vector<Ref<SceneObject>> timerModeElements;
  std::array<Ref<SceneObject>, kGridCells> gridPosList;
  std::string pfBattingBall, hitSixerFakeBall;  ///< Templates of the show balls.
  std::vector<SoundPtr> audioFiles;             ///< By `AudioStates`.
  std::vector<TexturePtr> ballTextures;         ///< For coloured kits, for whites, then the store's.
  std::vector<TexturePtr> batTextures;
  std::vector<TexturePtr> decisionPendingTextures;  ///< By text language.
  Material trailMat;
  BallSpeedForBatting ballSpeedForBatting;
  std::array<SwipeTimings, 3> swipeTimings;  ///< By `Difficulty`.

  // ---- Found in the scene
  Ref<BallMovement> ballMovementScriptObj;
  Ref<SceneObject> bowlingMarkerTransform;
  Ref<SceneObject> ballPostionsTransform;  ///< Holds the grid; its z is the batting plane.
  Ref<SceneObject> targetObject;           ///< The bowling lesson's target area.

  // ---- The delivery
  BallState currentBallState = BallState::NONE;
  BallType ballType = BallType::Valid;
  float bowlingMeterVal = 0;
  float randomballSpeed = 0;    ///< m/s along the pitch
  float swing = 0;              ///< m/s sideways, added at pitching
  float perfectShare = 1;       ///< Of perfectly timed strokes, those that this ball lets off the middle
  float ballXAtTheBat = 0;      ///< World x where the delivery passes the batting grid
  bool isJudgedYorker = false;  ///< The computer's yorker to a person, which he cannot loft
  /// Where the computer bowler meant to pitch the coming ball; only a ball that pitches there is judged as his.
  std::optional<Vec3> computersMarker;
  Vec3 markerPos{0}, bowlerBallReleaseVelocity{0}, ballVelocityAtFirstBounce{0};
  Vec3 ballPosAtTheBatsman{0};  ///< Where the ball would pass the stumps.
  Vec3 ballAtTheBat{0};         ///< Where it passes the batting grid's plane: the stroke meets it there.
  BallDirection curBallDir = BallDirection::WIDE;
  BallLength currentBallLengthType = BallLength::NONE;
  float currBallSpeed = 0;      ///< Squared.
  float ballMovementSpeed = 1;  ///< Time scale of a deflected ball in the special modes.
  std::vector<PosNTime> pointsArr = std::vector<PosNTime>(kMaxPredictedPoints);
  int arrayValToConsider = 0;  ///< Index of the last point of the latest prediction.

  // ---- The shot
  bool allowGridMovement = true;
  bool startTimer = false;
  float timeToPlayShotAnimation = 0;  ///< Seconds until the shot must start to meet the ball.
  ShotType selectedShotType = ShotType::LOFT;
  SwipeDirection userSwipeInput = SwipeDirection::None;  ///< In the batsman's own terms; only during the decision.
  SwipeDirection battingBallDir = SwipeDirection::None;  ///< In world terms.
  ShotTiming shotTiming = ShotTiming::NONE;
  int shotDirectionAngle = 0;
  bool isConnectionPossibleWithBat = false;
  bool isConnectedWithBat = false;
  bool isGoingForSIX = false;
  /// The computer batsman's stroke will find the outside edge, which sends the ball off this way at contact.
  bool isEdged = false;
  std::optional<Vec3> edgeVelocity;
  Vec3 batContactPos{0}, velocityFromBat{0};

  // ---- The outcome
  std::shared_ptr<BallData> ballData = std::make_shared<BallData>();  ///< Replaced at every release.
  int runsScoredForTheBall = 0;
  ByesType byesType = ByesType::None;
  WicketType wicketType = WicketType::None;  ///< Written through SetWicketType().
  bool isCatch = false;                      ///< The ball can still be caught.
  bool fielderDive = false;
  bool isStumped = false;  ///< Written through SetIsStumped().
  bool isBowlideSideStump = false;
  bool isBatsmanGoingOut = false;  ///< The striker has left his crease.
  bool batsmanWentOut = false;
  bool isLastWicketBatsman = false;  ///< False when it was the non-striker who was out.
  int batsmanIDRunnigToWickets = 0;  ///< Who runs to the striker's end; 0 for nobody.
  float timeWhenPlayerReachedStumps = 0;
  int sixdistance = 0;

  // ---- The crowd, which hushes for the run-up
  bool startbowlingAudio = false;
  bool stopbowlingAudio = false;
  bool isCommentary = false;

  // ---- Kept here for the screens that follow
  bool playbatmanspecificintro = false;
  int intro = 0;
  bool isSkipInnings = false;
  int rewardCoins = 0;
  int tScore = 0;
  int tHighscore = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void FindParts();
  void ShowBallLook(int index);
  void FadeCrowd();

  void TakeMeterSpeed(float value);
  BallLine LineOfBall() const;

  GridCells Cells() const;
  void FindTheExpectedGrid(float height, float x);
  void RunBattingTimer();
  void PromptTutorialShot();
  void StartShot();
  void CommentOnMiss();
  bool IsBallOnItsWay() const;
  void OnSwipe(const BatsmanSwipeEvent& swipe);
  void BeginShot(SwipeDirection swipe);
  void CheckTimingForPlayer();
  void SetShotParameters(JudgedTiming judged);
  /// Uses a power shot up, if one is switched on.
  int TakeSpeedBonus();
  /// Whether the computer batsman's stroke takes the outside edge.
  bool FindsTheEdge() const;
  void DecideContact();
  /// Has the stroke played to where the ball comes, when the bat can meet it.
  void AimTheStroke(MyPlayer& batsman) const;
  void PadTheLine();
  void ShowTimingText();
  void StartAIRun();

  MyPlayer* BatsmanRunningToBrokenEnd() const;
  void CreditCareer();
  void CommentOnRuns();
  void ShareBallOnline();
  void PraiseBoundary();

  Ref<PlayableShots> playableShots;
  Ref<GridFollowBatsman> gridFollowScriptObj;
  Ref<Stumps> battingStumps, bowlingStumps;
  Ref<SceneObject> thirdUmpireHoarding;
  Ref<ui::Slider> timingMeter;

  BatSkillType equippedBatType = BatSkillType::None;
  BallSkillType equippedBallType = BallSkillType::None;
  int equippedBatEffectVal = 0;
  int equippedBallEffectVal = 0;
  float spinFactor = 0;
  float crowdDecibels = 0;

  bool isLeftHanded = false;
  bool isTutorialSet = false;
  bool playShotAnim = false;  ///< A shot has been decided.
  bool swippedInRightTime = false;
  bool isShotOnTime = false;                       ///< It was decided before the moment at which it had to start.
  GridPos currGridVal = GridPos::OUT_OF_RANGE;     ///< In the batsman's own terms.
  GridPos actualGridVal = GridPos::GOOD_STRAIGHT;  ///< In world terms: where bat meets ball.
  ShotPower shot;

  std::optional<float> playerDistWhenStumped;
  float timeWhenStumped = 0;
};

}  // namespace taviq
