/*
 * Polls the quiz's clock every frame and keeps the matching tick clip playing. Nothing has to
 * announce a pause, since a stopped clock or a missing time manager selects silence in the next
 * frame.
 */
#include "minigames/trivia_sound_manager.h"

#include "minigames/trivia_time_manager.h"

namespace taviq {

namespace {

constexpr float kSlowFromSeconds = 10;
constexpr float kFastBelowSeconds = 5;

}  // namespace

TRIVIA_SoundManager::Tick TRIVIA_SoundManager::TickFor(bool isClockRunning, float secondsLeft) {
  if (!isClockRunning || secondsLeft > kSlowFromSeconds) return Tick::None;
  return secondsLeft >= kFastBelowSeconds ? Tick::Slow : Tick::Fast;
}

void TRIVIA_SoundManager::OnFrame() {
  switch (timeManager ? TickFor(timeManager->IsRunning(), timeManager->remainingTime) : Tick::None) {
    case Tick::None:
      return StopSound();
    case Tick::Slow:
      return PlaySlowSound();
    case Tick::Fast:
      return PlayFastSound();
  }
}

void TRIVIA_SoundManager::StopSound() {
  if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
}

void TRIVIA_SoundManager::PlayTick(const SoundPtr& tick) {
  if (!audioSource) return;
  // This runs every frame, so restarting a clip that is still playing would hold it at its
  // beginning. A change of clip takes over at once, and one that has run out is started again.
  if (audioSource->clip != tick) {
    audioSource->clip = tick;
    audioSource->Play();
  } else if (!audioSource->IsPlaying()) {
    audioSource->Play();
  }
}

}  // namespace taviq
