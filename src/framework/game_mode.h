#pragma once

#include "framework/enums.h"

// What kind of game is being played, or set up.
namespace taviq {

GameType Edition();
GameMode CurrentMode();

template <class... Modes>
bool IsMode(Modes... modes) {
  return ((CurrentMode() == modes) || ...);
}
/// Timer, dominator or hit-sixer: one batsman against the clock, and no ceremony.
bool IsSpecialMode();
/// Story, series or daily challenge: the innings starts from a set situation and picks its own players.
bool IsScriptedMode();
bool IsPlayingContestTask();

bool IsOnlineMatch();
/// Which end of an online match this device plays. The other end mirrors the opponent.
bool IsBattingOnline();
bool IsBowlingOnline();

}  // namespace taviq
