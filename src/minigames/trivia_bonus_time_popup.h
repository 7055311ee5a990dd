#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace taviq {

/// The "+5" or "-5" that floats up and to the right from a pressed answer, shrinking as it goes, and then removes
/// itself.
class TRIVIA_BonusTimePopup : public Component {
 public:
  /// Its life in seconds of game time, its text and its colour; it starts to drift.
  void Inintialize(float lifeTime, std::string text, Color color);
  Routine Animate();

  float AnimSpeed = 30;  ///< Canvas units a second, across, up, and off its width and height.
  float LifeTime = 1;
  std::string popupString;
  Color displayColor;
  float startTime = 0;

 private:
  void OnDisable() override;
};

}  // namespace taviq
