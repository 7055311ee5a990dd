#pragma once

#include <string>

namespace taviq::clipboard {

/// Puts text on the system's clipboard, where any other program can paste it. Without a window the game keeps it to
/// itself, and answers false.
bool SetText(const std::string& text);
/// What the game last put there, or else what the system's clipboard holds.
std::string Text();

}  // namespace taviq::clipboard
