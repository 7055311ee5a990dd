#pragma once

#include <utility>

#include "framework/enums.h"

// The questions about the match's setting that its many parts ask.

namespace taviq {

GameMode CurrentMode();
GameType Edition();
bool AreReplaysAllowed();
bool IsPlayingContestTask();

template <class... Modes>
bool IsMode(Modes... modes) {
  return ((CurrentMode() == modes) || ...);
}
/// Timer, dominator or hit-sixer: one batsman against the clock, and no ceremony.
bool IsSpecialMode();
/// Story, series or daily challenge: the innings starts from a set situation and picks its own players.
bool IsScriptedMode();
/// Nothing is shown between balls: a tutorial, a special mode, or an innings that is being played out or was declared.
bool IsShowSkipped();

void OpenScreen(UIScreenID screen, bool disableCurrentScreen);

/// Calls a method of a manager or screen that the scene may lack: `Tell(&HUD::EnableSkip, true)`.
template <class T, class... Params, class... Args>
void Tell(void (T::*method)(Params...), Args&&... args) {
  if (T* instance = T::Instance()) (instance->*method)(std::forward<Args>(args)...);
}

}  // namespace taviq
