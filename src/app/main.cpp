/*
 * Sets the defaults for a windowed game, lets the command line override them, then builds the game
 * and runs it until the engine's loop ends. It exits with the parser's code if that asks to stop,
 * with 1 if graphics cannot be set up, and with 0 otherwise.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/command_line.h"

namespace {

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative `XDG_DATA_HOME` is passed over, as the XDG rules ask; with `HOME` unset too, the
  // folder falls under the working directory.
  if (data && data[0] == '/') return std::string(data) + "/taviq-cricket";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/taviq-cricket";
}

}  // namespace

int main(int argc, char** argv) {
  taviq::GameOptions options{.engine = {.display = taviq::EngineOptions::Display::Window,
                                        .title = "Taviq Cricket",
                                        .dataFolder = DefaultDataFolder(),
                                        .seed = std::random_device()()}};
  const std::optional<int> exitCode = taviq::ParseCommandLine(argc, argv, options, [&](CLI::App& app) {
    app.name("taviq")->description("Taviq Cricket: bat and bowl with the mouse or a finger.");
    app.set_version_flag("--version", "Taviq Cricket " TAVIQ_VERSION);
    app.add_flag("--fullscreen", options.engine.fullscreen, "Fill the display");
  });
  if (exitCode) return *exitCode;

  taviq::Game game(options);
  if (!game.engine.EnsureGraphics()) {
    fmt::print(stderr, "taviq: {}\n", game.engine.Failure());
    return 1;
  }
  game.engine.Run();
  return 0;
}
