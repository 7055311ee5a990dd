#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Gives the bowling machine its sound, at its clip's event "PlayBowlingMachineAudio" with the argument 1.
class BmSound : public Component {
 protected:
  void OnMessage(const Message& message) override;
};

}  // namespace taviq
