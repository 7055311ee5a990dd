#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "engine/storage/files.h"
#include "server/content_server.h"

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::vector<std::string> folders = taviq::resources::Folders();
  for (std::string& folder : folders) folder += "/server";
  CLI::App app("Serves Taviq Cricket's downloadable content. Play against it with: taviq --server URL", "taviq-server");
  app.add_option("--host", host, "Address to listen on")->capture_default_str();
  app.add_option("--port", port, "Port to listen on; 0 takes any free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("folders", folders, "Content folders in place of the game's own; the first that holds a file wins")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that these signals reach only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  taviq::ContentServer server(folders);
  if (!server.Start(host, port)) {
    fmt::print(stderr, "taviq-server: cannot listen on {}:{}\n", host, port);
    return 1;
  }
  fmt::print("Serving on http://{}:{}\n", host, server.Port());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
}
