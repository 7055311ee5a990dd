/*
 * Turns an unbroken run of correct answers into two buttons that can each be spent. An answer
 * first changes the streak, which may enable a button, and then redraws both fills; a press
 * disables the button and passes the effect to the screen. A wrong answer clears the run but
 * leaves an earned button enabled.
 */
#include "minigames/trivia_powerup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq {
namespace {

void Enable(ui::Button* button, bool on) {
  if (button) button->SetInteractable(on);
}

void ShowFill(ui::Image* fill, int streak, int length) {
  // A length of 0 shows a full bar instead of dividing by zero. A run of 4 towards 10 fills 0.4,
  // and a run of 12 stays at 1.
  if (fill) fill->fillAmount = length > 0 ? std::clamp(static_cast<float>(streak) / length, 0.f, 1.f) : 1;
}

}  // namespace

void TRIVIA_PowerupManager::OnStart() {
  Enable(powerUp1, false);
  Enable(powerUp2, false);
  ShowFill(power1Progress, 0, maxStreakforPowerup1);
  ShowFill(power2progress, 0, maxStreakforPowerup2);
}

void TRIVIA_PowerupManager::userOptionSelected(bool answer) {
  if (answer) {
    ++correctStreak;
    CheckforPower();
  } else {
    correctStreak = 0;
  }
  UpdatePowerups();
}

void TRIVIA_PowerupManager::CheckforPower() {
  // Spending a power-up does not shorten the run, so it can only be earned again after a wrong
  // answer.
  if (correctStreak == maxStreakforPowerup1) Enable(powerUp1, true);
  if (correctStreak == maxStreakforPowerup2) Enable(powerUp2, true);
}

void TRIVIA_PowerupManager::UpdatePowerups() {
  ShowFill(power1Progress, correctStreak, maxStreakforPowerup1);
  ShowFill(power2progress, correctStreak, maxStreakforPowerup2);
}

void TRIVIA_PowerupManager::usePowerup(int powerUp) {
  if (powerUp == 1) return ActivatePowerup1();
  if (powerUp == 2) return ActivatePowerup2();
  log::Warn(" invalid value in powerup");
}

void TRIVIA_PowerupManager::ActivatePowerup1() {
  Enable(powerUp1, false);
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->DisableTwoWrongAnswers();
}

void TRIVIA_PowerupManager::ActivatePowerup2() {
  Enable(powerUp2, false);
  if (TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance()) screen->AutoClickOnCorrectAnswer();
}

}  // namespace taviq
