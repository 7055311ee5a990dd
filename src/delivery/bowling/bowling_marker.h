#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The spot on which the delivery will pitch. A person drags it; the computer sends it to a target.
class BowlingMarker : public Component {
 public:
  /// MS_ANIMATE waits for a finger, and MS_FREEZE tells the bowler that the spot is chosen.
  enum class MarkerState { MS_IDLE, MS_ANIMATE, MS_ANIMATE_STOP, MS_DRAGGABLE, MS_TRANSLATE, MS_FREEZE };

  static BowlingMarker* Instance();

  /// Also turns it white.
  void SwitchState(MarkerState state);
  /// On the hard level the computer's marker is there, but cannot be seen.
  void ShowMarker(bool isShown);
  void DisplayMarker(bool isShown);
  /// Slides to `target` and freezes there.
  void PlaceMarker(Vec3 target);
  /// Notes a target, and waits without moving.
  void AnimateMarker(Vec3 target);
  /// Blinks, and waits for a finger.
  void PlayBlinkAnim();
  void PlaySqueezeAnim();
  void SetScaling(float scale);
  void ChangeColor(Color color);
  void ResetPoistion();
  void StartAnimateTutorialTarget();
  void StopTutorialAnimate();

  MarkerState markerState = MarkerState::MS_IDLE;
  float translateSpeed = 3;  ///< m/s

  // The lesson's hint glides from one point to the other, over and over.
  Vec3 initPos{0}, targetPos{0};
  float targetSpeed = 1;
  bool isTargetAnimation = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnTouchDown();
  void OnTouchDrag();
  void OnTouchUp();
  void Translate();
  void MoveHint();
  void PlayClip(const char* name);
  Vec3 PointUnderFinger() const;

  Ref<SceneObject> markerMesh, tutorialTarget;
  Vec3 initialPosition{0};
  Vec3 currentTarget{0};
  float moveLength = 0;
  float targetTimer = 0;  ///< Metres of the current move that are done.
  float tuttimer = 0;
  float dragDepth = 0;  ///< Metres from the camera when the drag began.
  Vec3 dragOffset{0};
};

}  // namespace taviq
