#pragma once

#include <functional>
#include <optional>

#include "app/game.h"

namespace CLI {
class App;
}

namespace taviq {

/// Reads the options that the game and its script driver share into `options`; `addMore` declares a program's own.
/// Gives the exit code when the program should not go on, after printing the help or one line about the mistake.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore);

}  // namespace taviq
