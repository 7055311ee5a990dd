/*
 * Reads the command line into one options object, builds the server from it, starts it, and then
 * leaves the main thread waiting for SIGINT or SIGTERM. The order matters: defaults are set before
 * the parser captures them for its help text, and the signals are blocked before the server is
 * constructed. A failure to construct or to listen prints a line on stderr and ends the process
 * with status 1.
 */
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <optional>

#include "engine/storage/files.h"
#include "server/companion_server.h"

int main(int argc, char** argv) {
  taviq::ServerOptions options;
  options.contentFolders = taviq::resources::Folders();
  // The suffix goes on the default folders alone: folders named on the command line replace this
  // list and are used exactly as given.
  for (std::string& folder : options.contentFolders) folder += "/server";
  CLI::App app(
      "Serves Taviq Cricket's downloadable content, its online services and its game server. "
      "Play against it with: taviq --server URL",
      "taviq-server");
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.webPort, "Port of the content and web services; 0 takes any free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--game-port", options.gamePort, "Port of the game server; 0 takes any free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--public-game-port", options.publicGamePort,
                 "The game server's port as the clients reach it, when a relay stands between them")
      ->check(CLI::Range(1, 65535));
  app.add_option("--public-host", options.publicHost,
                 "The game server's address as the clients reach it; by default the one they reached this server on");
  app.add_option("--game-threads", options.gameThreads, "Threads of the game server; 0 takes a share of the cores")
      ->capture_default_str()
      ->check(CLI::Range(0, 64));
  app.add_option("--data-dir", options.dataFolder,
                 "Folder for the records that outlive a restart; none keeps them in memory")
      ->type_name("DIR");
  app.add_option("--redis", options.redis,
                 "A Redis server that keeps the records and the players (presence, invitations, the relay), which "
                 "several taviq-server processes may share, in place of the data folder")
      ->type_name("HOST:PORT");
  app.add_option("--live-redis", options.liveRedis,
                 "With --redis, another Redis server for what lives only as long as a match (presence, invitations, "
                 "pairings, the relay), which need not sync each write to disk; unless given, the same one")
      ->type_name("HOST:PORT");
  app.add_option("--registrations-per-minute", options.registrationsPerMinute,
                 "Registrations with the match maker, and of new users in the contest zone, that one address may "
                 "make at once, and again each minute, of each; 0 for no limit")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--web-contest-salt", options.webContestSalt,
                 "The web contest's signing salt, which the game holds too")
      ->type_name("TEXT");
  app.add_option("--web-contest-status", options.webContestStatus, "The web contest: 1 coming soon, 2 closed, 3 open")
      ->capture_default_str()
      ->check(CLI::Range(1, 3));
  app.add_option("--web-contest-message", options.webContestMessage,
                 "A message for the web contest's players, shown in place of its high scores")
      ->type_name("TEXT");
  app.add_option("--score-feed-key", options.scoreFeedApiKey,
                 "The key that the cricket-score service asks for, which the game holds too")
      ->type_name("TEXT");
  // Optional, so that without --time the clock in the options is left as it was.
  std::optional<std::time_t> startTime;
  app.add_option("--time", startTime,
                 "Unix time at which the server's clock starts, and runs on from: contest days and weeks follow it")
      ->type_name("SECONDS");
  app.add_option("folders", options.contentFolders,
                 "Content folders in place of the game's own; the first that holds a file wins")
      ->check(CLI::ExistingDirectory);
  // This macro returns from main on a bad argument, and also after printing the help, so nothing
  // below runs on half-read options.
  CLI11_PARSE(app, argc, argv);
  if (startTime) {
    // The difference is fixed once and added to each later reading. With --time 1000 while the
    // system clock shows 5000, the offset is -4000, and ten seconds later the server's clock reads
    // 1010.
    const std::time_t offset = *startTime - std::time(nullptr);
    options.clock = [offset] { return std::time(nullptr) + offset; };
  }

  // Blocked before any thread starts, so that these signals reach only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A new thread inherits the mask of the one that creates it, so this has to stay ahead of the
  // server's construction. sigwait also needs the signals blocked: at their default action they
  // would end the process without running destructors.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // An optional lets the construction sit inside the try while the server itself lives on until
  // main returns.
  std::optional<taviq::CompanionServer> started;
  try {
    started.emplace(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "taviq-server: cannot keep records in {}: {}\n",
               options.redis.empty() ? options.dataFolder : "Redis at " + options.redis, failure.what());
    return 1;
  }
  taviq::CompanionServer& server = *started;
  if (!server.Start()) {
    fmt::print(stderr, "taviq-server: cannot listen on {} at ports {} and {}\n", options.host, options.webPort,
               options.gamePort);
    return 1;
  }
  // The ports are asked of the server and not of the options, where 0 stands for any free one.
  fmt::print("Serving on http://{}:{}, game server on port {}\n", options.host, server.WebPort(), server.GamePort());
  const taviq::server::FileShares& files = server.Files();
  fmt::print(
      "With {} open files its ports hold {} connections between them, of which {} are kept for the web and {} "
      "for the game server\n",
      files.limit, files.connections, files.webFloor, files.gameFloor);
  // Output to a pipe or file is buffered in full, and the wait below may last for days: unflushed,
  // these lines would not show until the process ends.
  std::fflush(stdout);

  int received = 0;
  // Either signal ends the wait in the same way; returning then destroys the server.
  sigwait(&stopSignals, &received);
  return 0;
}
