#pragma once

#include "delivery/ball/ball_movement.h"
#include "match/camera/camera_unit.h"

namespace taviq {

class MyPlayer;

/// Values of the broadcast animator's "BowlerType": what is shown before the ball.
struct PreBallClip {
  static constexpr int kRunUp = 0;
  static constexpr int kIdle = 2;
  static constexpr int kWalkOn = 3;
  static constexpr int kOnline = 4;
  static constexpr int kMilestone = 5;
};

/// One camera of the rig. Its animator flies it until the ball is struck; then it follows the ball by itself.
class GameCamera : public CameraUnit {
 public:
  /// Null sends the unit back to its first pose. A target takes over from the animator after half a second.
  void SetFollowObject(SceneObject* target);

  /// Also draws the next pre-ball clips.
  void EnableAnimator(bool isOn);
  void StartBowlingAnim(bool isBowling);
  /// `mode` is a `PreBallClip`.
  void StartBowlingIdleAnim(int mode, PlayerSide side);
  void UpdateBowlingMode(int mode);
  void UpdateFactorType1(int variant);
  void OnTapToContinue();
  /// The user bats, and has chosen to see the bowler come at him.
  static bool IsViewedFromBehind();
  void HitSixerBallHitTheGround();
  /// A gentler way to follow: it holds the ball until told to start, and never moves closer.
  void FoVLookAt();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnAfterMovement() override;
  /// A clip's event "SwitchCamera" cuts to the view from behind the batsman.
  void OnMessage(const Message& message) override;

 private:
  enum class EyeFreeze { Off, Start, Orbiting, Done };

  void DisableOnFollow();
  bool IsFreeToFollow() const;
  void FollowAsBroadcast();
  bool RunEyeFreeze();
  void ChooseVantagePoint();
  void TrackStruckBall();
  void MoveNearFielder(const MyPlayer& fielder);
  void TakeRunOutPose();
  void StartEyeFreeze();
  void OrbitBatsman();
  void FollowAlongside();
  void FollowHitSixer();

  BallMovement::BallState ballState = BallMovement::BallState::NONE;  ///< In the previous step.
  Vec3 travelCam{0};
  float fovUpdate = 45;
  bool isLookAt = false;

  EyeFreeze eyeFreeze = EyeFreeze::Off;
  float orbitedDegrees = 0;
  bool orbitsLeftSide = false;

  bool followsHitSixerBall = true;
  bool fov1Set = false;
  bool fov2Set = false;

  bool isStraightShot = false;
  bool isParticleStarted = false;
  float direction = 1;
};

}  // namespace taviq
