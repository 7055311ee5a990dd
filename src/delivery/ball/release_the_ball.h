#pragma once

#include "engine/scene/component.h"

namespace taviq {

class MyPlayer;

/// A cricketer's throwing hand: it bowls, takes and throws the match ball, and shows a stand-in while that is
/// elsewhere. The clips call its operations by name.
class ReleaseTheBall : public Component {
 public:
  void EnableFakeBall(bool isShown);
  void PlaceBallInLeftHand(bool isLeft);
  /// Bowls.
  void InitBall();
  void AttachBall();
  /// To the keeper or the bowler or, when there is no time for that, at the nearer stumps.
  void ThrowBall();
  /// Turns him to the wicket that is being thrown at.
  void LookTowards();
  void DummyEvent();
  /// The striker leaves his crease.
  void StartStump();
  /// He is so far out that he can be stumped, for a second and a half.
  void RunOutTime();

  Ref<SceneObject> wristPosTransfrom;  ///< Set with the model; its child "Ball" is the stand-in.
  Ref<SceneObject> leftWristPos;
  Ref<SceneObject> hipTransfrom;

  /// A throw at the stumps is in the air, and breaks them when `timer` has run out.
  bool startTimer = false;
  float timer = 0;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnMessage(const Message& message) override;

 private:
  SceneObject& Wrist() const;
  void StopRunOut();
  void BreakWicket();

  Ref<MyPlayer> player;
  Ref<SceneObject> ball;
};

/// Spins a ball that is only for show.
class FakeBallRotation : public Component {
 public:
  float angle = 20;  ///< Degrees per second.

 protected:
  void OnFrame() override;
};

}  // namespace taviq
