/*
 * Plays a clip by its index in the list; a bad index is logged, a missing source is skipped
 * silently.
 */
#include "framework/audio/button_sound.h"

#include "engine/core/log.h"
#include "engine/core/ranges.h"

namespace taviq {

void ButtonSound::PlayButtonClip(int audioId) {
  if (!HasIndex(audioClip, audioId)) {
    log::Warn("There is no interface sound number {}", audioId);
  } else if (audioSource) {
    audioSource->PlayOneShot(audioClip[audioId]);
  }
}

}  // namespace taviq
