#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace taviq {

class TRIVIA_TimeManager;

/// Ticks through the last ten seconds of the quiz's clock: slowly down to 5, then fast.
class TRIVIA_SoundManager : public Component {
 public:
  /// Null outside the quiz's scene.
  static TRIVIA_SoundManager* Instance() { return instance; }

  void PlaySlowSound() { PlayTick(slowTick); }
  void PlayFastSound() { PlayTick(fastTick); }
  void StopSound();

  enum class Tick { None, Slow, Fast };
  /// Slow from 10 s left down to 5 s, both included, and fast below; none while the clock stands.
  static Tick TickFor(bool isClockRunning, float secondsLeft);

  SoundPtr slowTick, fastTick;
  Ref<AudioSource> audioSource;
  Ref<TRIVIA_TimeManager> timeManager;

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;
  /// Starts it, unless it is the clip that is already playing.
  void PlayTick(const SoundPtr& tick);

  static inline Ref<TRIVIA_SoundManager> instance;
};

}  // namespace taviq
