/*
 * Declares the shared options on a CLI11 parser, lets the caller add its own, and only then
 * parses, since an option has to be declared before it can be recognised. Values land in the
 * caller's `options` while parsing runs, so they may be partly filled when an exit code comes
 * back. An empty result means carry on.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "framework/enums.h"

namespace taviq {
namespace {

constexpr int kUsageExitCode = 2;

// Text that is no number counts as 0 and so falls below the least side. "720" alone gives 720 for
// both front and back and would pass the range check, which is why the number of parts is checked
// too.
IVec2 ParseSize(const std::string& text) {
  constexpr int kLeast = 240, kMost = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, kLeast, kMost) != size)
    throw CLI::ValidationError("--size",
                               fmt::format("'{}' is not WIDTHxHEIGHT, each from {} to {}", text, kLeast, kMost));
  return size;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore) {
  CLI::App app;
  app.add_option("--data-dir", options.engine.dataFolder, "Folder for saves and downloads")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.engine.size = ParseSize(text); },
         "Screen size; 1280x720 if not given")
      ->type_name("WxH");
  app.add_option("--edition", options.edition, "Edition to play")->check(CLI::IsMember(TableOf<GameType>().names));
  CLI::Option* server = app.add_option("--server", options.server, "Content server to use in place of the built-in one")
                            ->type_name("URL")
                            ->check([](const std::string& url) {
                              // CLI11 takes an empty string from a check as approval and other
                              // text as the complaint.
                              return http::IsWebUrl(url) ? "" : "it must start with http:// or https://";
                            });
  app.add_flag("--offline", options.offline, "Play with no content server")->excludes(server);
  app.add_option_function<std::string>(
         "--web-contest-salt", [](const std::string& salt) { application::SetOption("webContestSalt", salt); },
         "The web contest's signing salt, which its server holds too")
      ->type_name("TEXT");
  app.add_flag_callback(
      "--verbose", [] { log::SetLevel(log::Level::Debug); }, "Log everything");
  addMore(app);
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`, so
    // it has to be caught first.
    return app.exit(request);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), mistake.what());
    return kUsageExitCode;
  }
}

}  // namespace taviq
