#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// How set the batsman is in a professional test match. Its first showing stops the game for an explanation.
class LoftMeter : public Component {
 public:
  static constexpr float kFullLevel = 10;
  static constexpr float kLoftingLevel = 8;  ///< Below it he plays along the ground.

  void Show();
  void SetLevel(float newLevel);
  bool IsFull() const { return level == kFullLevel; }
  bool IsExplaining() const;
  void CloseExplanation();

 private:
  float level = 0;
};

}  // namespace taviq
