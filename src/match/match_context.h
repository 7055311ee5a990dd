#pragma once

#include <utility>

#include "framework/game_mode.h"

// The questions about the match's setting that its many parts ask.

namespace taviq {

bool AreReplaysAllowed();
/// Nothing is shown between balls: a tutorial, a special mode, or an innings that is being played out or was declared.
bool IsShowSkipped();

/// Calls a method of a manager or screen that the scene may lack: `Tell(&HUD::EnableSkip, true)`.
template <class T, class... Params, class... Args>
void Tell(void (T::*method)(Params...), Args&&... args) {
  if (T* instance = T::Instance()) (instance->*method)(std::forward<Args>(args)...);
}

}  // namespace taviq
