#pragma once

#include <vector>

#include "delivery/rules/prediction.h"
#include "engine/scene/component.h"

namespace taviq {

/// A simpler flight than the match ball's: one arc, after which it stays where it landed, and a coarse look-ahead.
class ProjectileMotion : public Component {
 public:
  /// Starts the arc from where the object is.
  void InitiateProjectile();
  /// Fills `pointsArr` a frame from now.
  Routine CalculateBallPrediction(Vec3 velocity, Vec3 start);
  Vec3 GetPredictedReflectedVelocityVector(Vec3 velocity, float seconds) const;

  Vec3 velocityVector, velocityVectorAfterFirstBounce;
  float timeOfFlight = 0;
  float friction = 0.3f;
  float timeInterval = 0.2f;
  int predictForNoOfPoints = 1000;

  std::vector<PosNTime> pointsArr;
  bool predictionDone = false;
  bool isFirstBounce = true;
  float totalTimeElapsed = 0;

 protected:
  void OnPhysicsStep() override;

 private:
  Vec3 initialPos;
  float elapsedTime = 0;
};

/// Bounces along in one vertical plane until it is slow or off the field, and then sets the next ball up.
class HorizontalProjectile : public Component {
 public:
  void ResetVariables();
  void Disable();

  float angle = 0;  ///< Degrees above level.
  float speed = 0;  ///< m/s
  Vec3 targetDirection = kForward;
  float friction = 0.5f;

 protected:
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void Land();

  Vec2 velocityVector;  ///< Forwards and up.
  float heightAtTheBatsman = 0;
  float elapseTime = 0;
  float timeOfFlight = 0;
  bool bouncedOnce = false;
  bool enableSlide = false;
};

}  // namespace taviq
