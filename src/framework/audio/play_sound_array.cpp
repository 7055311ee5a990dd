/*
 * Plays the start clip on the object's own source, then swaps in the loop clip after one length of
 * the start clip. Without a start clip nothing plays.
 */
#include "framework/audio/play_sound_array.h"

#include "engine/scene/scene_object.h"

namespace taviq {

void PlaySoundArray::OnStart() {
  if (!isMainMenu || !engineStartClip) return;
  Loop(engineStartClip);
  Invoke([this] { Loop(engineLoopClip); }, engineStartClip->Seconds());
}

void PlaySoundArray::Loop(const SoundPtr& clip) {
  AudioSource& source = Object().GetOrAdd<AudioSource>();
  source.clip = clip;
  source.loop = true;
  source.Play();
}

}  // namespace taviq
