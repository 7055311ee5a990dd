#pragma once

#include "delivery/rules/bowling_rules.h"
#include "delivery/rules/flight.h"
#include "engine/scene/component.h"

namespace taviq {

class GameMechanics;

/// The match ball. It flies by the game's own kinematics, one airborne segment after another; the physics engine only
/// tells it what it touches. Its object is active from the release until the ball is dead. ball_movement.cpp has the
/// flight and the states, and ball_movement_events.cpp the contacts and the end of the ball.
class BallMovement : public Component {
 public:
  enum class BallState {
    NONE,
    BOWLING,
    BAT_HIT,
    DEFLECTED,          ///< Off the batsman, not out.
    FIELDER_TO_TARGET,  ///< Thrown to the keeper or the bowler.
    FIELDER_HANDS,
    KEEPER_MISSED,
    PAUSED,
    WICKET_HIT,
    DIRECT_TROW,      ///< Thrown at the stumps.
    OUT_OF_BOUNDARY,  ///< Back off the boards.
    BODYHIT_LBW
  };
  enum class BodyHitType { NONE, PADS, BODY };

  /// The share of its speed that the ball keeps after hitting a batsman or a wicket.
  static constexpr float kDeadRebound = 0.1f;

  /// Throws start with FeilderThrow() instead.
  void ChangeBallState(BallState state);
  void PauseBall(bool isPaused);
  /// Puts the ball in a player's hand.
  void SetParent(SceneObject& hand);
  /// Throws the ball and returns the seconds that it takes to arrive.
  float FeilderThrow(Vec3 from, Vec3 to, BallState state);
  /// Rebounds from a surface with `factor` of its speed.
  void BallOnCollision(Vec3 point, Vec3 normal, float factor, BallState state);
  void EnableBallTrail(bool isOn);
  /// Where a shot is last in the air before it lands.
  Vec3 GetPredictedGroundPos() const;

  /// Ends the ball after a delay; at once in the special modes.
  void InvokeResetSequence(float seconds);
  /// The ball is dead: scores it, once, and sends everybody back.
  void BowlerBackToBowlingMark();

  // ---- Set with the scene
  Ref<SceneObject> blobShadowObj;

  ValueRange ballSpeed{20, 30};  ///< Of the current bowler, m/s.
  float batSpeed = 0;            ///< m/s
  float angleOfElevationFromBat = 0;

  BallState curBallState = BallState::NONE;
  Vec3 velocityVector{0};  ///< At the start of the current segment.
  /// True from the release until the ball pitches, and again once a shot has landed.
  bool isFirstBounce = true;
  /// Flight time since the release, the shot or the deflection: the clock of the predicted path.
  float totalTimeElapsed = 0;
  float timeRequiredToReachBatsman = 0;
  bool predictionDone = false;
  bool isOutOfBoundary = false;
  bool isFakeBoundary = false;  ///< It has come so near the rope that the fielders give up.
  Vec3 firstGroundPos{0};       ///< Where a shot is predicted to land.
  Vec3 ballPitchPos{0};

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterMovement() override;
  void OnContact(const Contact& contact) override;

 private:
  static GameMechanics& Mechanics();
  void InitBall();
  /// False while the batting device has not released the ball yet.
  bool TakeOnlineRelease();
  void StartSegment(Vec3 start, Vec3 velocity, float seconds);
  void Land(float step);
  void StartShot();
  void InitiatePrediction();
  Routine CalculateBallPrediction(Vec3 start, Vec3 velocity, BallState state);
  void LaunchShowBall();

  void OnBatsmanContact(const Contact& contact, BodyHitType part);
  void OnStumpsContact(const Contact& contact);
  void OnBowled(const Contact& contact);
  void OnDirectHit(const Contact& contact);
  Routine BowledSound();
  void FollowOnlineOpponent();
  bool HasStopped() const;
  void WatchBoundary();
  void HitSixerBallHitTheGround();
  void SetBallInfo();
  bool CheckForMultiplayerBallData();
  void BallDataCompleted();

  Ref<SceneObject> ballParticle, ringAroungBall;
  Ref<SceneObject> showBall;
  RoutineId prediction{};

  BallState prevBallState = BallState::NONE;
  flight::Delivery delivery;
  Vec3 initialPos{0};
  float timeOfFlight = 0;  ///< Of the current segment.
  float elapsedTime = 0;
  float friction = 0;
  bool enableRoll = false;

  float timeToEnableRunButton = 0;
  bool isRunButtonEnabled = false;
  bool isBallDataFilled = true;     ///< There is nothing to score before the first release.
  bool isInitBallOnUpdate = false;  ///< Waiting for the online batsman's device to release it.
  bool isBallReceived = false;      ///< Waiting for that device's record of the ball.
};

}  // namespace taviq
