#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Image;
}

/// Pulses the opacity of images. Blinkers of the same range pulse in step.
class AlphaBlinker : public Component {
 public:
  /// Stopping gives each image its own opacity back.
  void Blink(bool start, float minimum = 0, float maximum = 1);
  bool IsBlinking() const { return isBlinking; }

  bool blinkOnStart = false;  ///< Blinks whenever its object shows.
  float minAlpha = 0;
  float maxAlpha = 1;
  bool includeChildren = true;  ///< Every picture on and below its object, and not just its own image.

 private:
  struct Target {
    Ref<ui::Image> image;
    float ownAlpha = 1;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  std::vector<Target> targets;
  bool isBlinking = false;
};

/// Fades the label on its object down and up again.
class AlphaBlinkerText : public Component {
 public:
  float duration = 0;  ///< Seconds until it stops; 0 is never.
  float minAlpha = 0.5f;
  float maxAlpha = 1;
  float speed = 1;                 ///< Blinks a second.
  float blinkGap = 0;              ///< Seconds between two blinks.
  bool disableGameobject = false;  ///< Hides the label when it stops.

 private:
  void OnFrame() override;

  float timer = 0;
  float blinkProgress = 0;
  float pauseLeft = 0;
};

}  // namespace taviq
