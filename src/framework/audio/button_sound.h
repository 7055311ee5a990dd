#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace taviq {

/// The sounds of the interface, on the object "AudioManager".
class ButtonSound : public Component {
 public:
  /// By the number of a `ButtonSounds` value.
  void PlayButtonClip(int audioId);

  Ref<AudioSource> audioSource;
  std::vector<SoundPtr> audioClip;
};

}  // namespace taviq
