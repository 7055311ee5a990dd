#pragma once

#include "engine/audio/audio.h"

namespace taviq {

/// In the main menu, starts an engine and leaves it running, on the source beside it.
class PlaySoundArray : public Component {
 public:
  SoundPtr engineStartClip;
  SoundPtr engineLoopClip;
  bool isMainMenu = false;

  void OnStart() override;

 private:
  void Loop(const SoundPtr& clip);
};

}  // namespace taviq
