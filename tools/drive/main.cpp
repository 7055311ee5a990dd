/*
 * Plays a script against the game from the command line. The parsed options build the Driver,
 * RunScript works it line by line, and the exit code is 0 on success, 1 when the script fails and
 * 2 when its file cannot be opened.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/script.h"

int main(int argc, char** argv) {
  taviq::GameOptions options;
  std::string path;
  bool usesMouse = false;
  const std::optional<int> exitCode = taviq::ParseCommandLine(argc, argv, options, [&](CLI::App& app) {
    app.name("taviq-drive")->description("Plays Taviq Cricket from a script, with no window and on a simulated clock.");
    app.add_option("--seed", options.engine.seed, "The same seed and script give the same game");
    app.add_option("--pace", options.engine.pace,
                   "Run the clock at N times the wall clock and wait for no network reply, as two installations that "
                   "play each other must")
        ->check(CLI::PositiveNumber);
    app.add_option("--unix-time", options.engine.unixTime,
                   "What the device's clock reads at the start; the built-in server's clock then stands at it");
    app.add_flag("--mouse", usesMouse, "Act with the mouse in place of a finger");
    app.add_option("script", path, "A file with one command a line, or - for standard input")->required();
  });
  // A value here means that parsing has settled the outcome, so no game is built.
  if (exitCode) return *exitCode;

  std::ifstream file;
  if (path != "-") file.open(path);
  // A stream that was never opened tests as good, so standard input passes and only a failed open
  // stops here.
  if (!file) {
    std::cerr << "taviq-drive: cannot read " << path << '\n';
    return 2;
  }
  taviq::Driver driver(options);
  driver.usesMouse = usesMouse;
  if (taviq::RunScript(driver, path == "-" ? std::cin : file, std::cout, options.engine.seed)) return 0;
  std::cerr << "taviq-drive: " << driver.Failure() << '\n';
  return 1;
}
