#pragma once

#include "drive/driver.h"

// How the commentary sounds in whole matches: whether its lines keep out of each other's way, whether every wicket is
// called, and how far the voice stands above everything else in the mix.
namespace taviq {

/// Plays quick matches from the main menu, the expert and the novice by turns, and prints one line a match and a
/// summary. False when a wicket went uncalled, a line was cut without fading or two lines sounded together, or when
/// a tenth of the lines or more stand less than 10 dB above the rest of the mix.
bool ListenToCommentary(Driver& game, int matches);

}  // namespace taviq
