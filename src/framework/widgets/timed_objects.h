#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Destroys its object some time after it starts.
class TimedObjectDestructor : public Component {
 public:
  float delay = 0;  ///< Seconds.

  void OnStart() override;
};

/// Hides its object some time after each time it is shown.
class TimedObjectDisabler : public Component {
 public:
  float time = 0;  ///< Seconds.
  bool ignoreTimeScale = false;

  void OnEnable() override { shownFor = 0; }
  void OnFrame() override;

 private:
  float shownFor = 0;
};

}  // namespace taviq
