#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// How set the batsman is in a professional test match. Its first showing stops the game for an explanation.
class LoftMeter : public Component {
 public:
  static constexpr int kFullLevel = 10;
  static constexpr int kLoftingLevel = 8;  ///< Below it he plays along the ground.

  void Show();
  void SetLevel(int newLevel);
  bool IsFull() const { return level == kFullLevel; }
  bool IsExplaining() const;
  void CloseExplanation();

 private:
  int level = 0;
};

}  // namespace taviq
