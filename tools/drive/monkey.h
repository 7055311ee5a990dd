#pragma once

#include <cstdint>

namespace taviq {

class Driver;

/// Presses, swipes and uses the back key at random for `seconds`, but never confirms the exit. It fails on a logged
/// error, and when nothing that it does changes the screen any more.
bool RunMonkey(Driver& driver, float seconds, uint64_t seed);

}  // namespace taviq
