#pragma once

#include "engine/ui/slider.h"

namespace taviq {

/// A spinner: turns its object clockwise.
class RotateUI : public Component {
 public:
  bool igNoreTimeScale = false;

  void OnFrame() override;
};

/// Turns a model about its own up axis by a slider whose value is in degrees.
class RotateAround : public Component {
 public:
  Ref<ui::Slider> slider;

  void OnEnable() override;

 private:
  void TurnTo(float degrees);

  float turned = 0;
};

}  // namespace taviq
