#pragma once

#include <vector>

#include "delivery/rules/prediction.h"
#include "engine/scene/component.h"

namespace taviq {

/// In the special modes the match ball is dead as soon as it is hit, and this one plays the predicted path out.
class BattingBall : public Component {
 public:
  /// `startTime` is how far along the path the match ball already was, in seconds.
  virtual void StartMovement(float startTime);
  /// Far off the field before the path begins.
  Vec3 FindPositionByTime(float time) const;

 protected:
  void OnPhysicsStep() override;
  float Duration() const { return path.empty() ? 0 : path.back().time; }

  std::vector<PosNTime> path;
  float timeElapsed = 0;
};

/// The show ball of super sixes: it flies the first arc by itself and reports its landing to the mode.
class HitSixerModeBattingBall : public BattingBall {
 public:
  void StartMovement(float startTime) override;

  Vec3 firstGroundedPosition{0};
  Vec3 firstPeakPosition{0};
  Vec3 normalVector{0};  ///< Level, and square to the shot.
  bool groundPointReached = false;
  bool peakPointReached = false;
  float ballSpeedMultiplier = 1;

 protected:
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  Vec3 launchVelocity{0};
};

}  // namespace taviq
