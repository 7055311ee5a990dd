#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
class Image;
}  // namespace ui

/// Runs of correct answers, and the two power-ups that they earn: the first marks two wrong answers, the second
/// answers the question.
class TRIVIA_PowerupManager : public Component {
 public:
  /// Counts the run, and shows it on the fills.
  void userOptionSelected(bool answer);
  /// Enables a power-up when the run reaches its length exactly, so that one run earns it once.
  void CheckforPower();
  void UpdatePowerups();
  /// 1 or 2, from the power-up buttons.
  void usePowerup(int powerUp);
  void ActivatePowerup1();
  void ActivatePowerup2();

  int correctStreak = 0;
  int maxStreakforPowerup1 = 10;
  int maxStreakforPowerup2 = 15;
  Ref<ui::Button> powerUp1, powerUp2;
  Ref<ui::Image> power1Progress, power2progress;

 private:
  void OnStart() override;
};

}  // namespace taviq
