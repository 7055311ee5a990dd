#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// One wicket. Its animator, if it has one, shows how it is broken.
class Stumps : public Component {
 public:
  // Break types: the values of the animator's "BowledType".
  static constexpr int kStanding = 0;
  static constexpr int kBrokenByBall = 1;
  static constexpr int kBailsOff = 2;

  void PlayStumps(int breakType);
  void ResetStumps() { PlayStumps(kStanding); }
  /// Breaks it, and stands it up again a second later.
  void PerformStumpAnimation();
};

/// Remembers where every stump and bail rests, and puts them back while R is held.
class WicketsSetup : public Component {
 public:
  void Reset();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct RestingPose {
    Ref<SceneObject> object;
    Vec3 position;
    Quat rotation;
  };
  void Remember(SceneObject& object);

  std::vector<RestingPose> poses;
};

/// Marks the volume of a wicket.
class WicketTrigger : public Component {};

}  // namespace taviq
