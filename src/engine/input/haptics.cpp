/*
 * Plays one fixed rumble on the first haptic device that SDL lists, while a window has keyboard
 * focus.
 */
#include "engine/input/haptics.h"

#include <SDL.h>

namespace taviq::haptics {
namespace {

constexpr float kStrength = 0.7f;
constexpr Uint32 kMilliseconds = 80;

SDL_Haptic* OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* motor = SDL_HapticOpen(0);
  return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

void Vibrate() {
  if (!SDL_GetKeyboardFocus()) return;
  // Opened once, on the first call with focus; a failure is kept as null and not tried again.
  static SDL_Haptic* const motor = OpenMotor();
  if (motor) SDL_HapticRumblePlay(motor, kStrength, kMilliseconds);
}

}  // namespace taviq::haptics
