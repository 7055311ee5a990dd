/*
 * Runs the game from its first scene to the main menu against a local content server, with
 * everything kept in one temporary folder. A test writes documents with Serve or ServeVersions and
 * then calls Launch, as often as it likes. Server and data folder last for the whole test, so a
 * later launch finds what an earlier one stored, and changes to options count from the next Start.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "framework/game_consts.h"
#include "framework/startup/bundle_version_info.h"
#include "framework/startup/server_time.h"
#include "server/content_server.h"

namespace taviq {

inline constexpr const char* kVersionDocument = "taviq/VersionControl/14.7/versionControl.json";

/// Launches the game against a server whose content the test writes, always with the same data folder.
class LaunchTest : public testing::Test {
 protected:
  LaunchTest() {
    std::filesystem::create_directories(root / "server");
    std::filesystem::create_directories(root / "data");
    server.emplace(std::vector<std::string>{root / "server"});
    server->Start("127.0.0.1");
    options.server = "http://127.0.0.1:" + std::to_string(server->Port());
    options.engine.dataFolder = root / "data";
  }
  ~LaunchTest() override {
    // The game must end before the folder it keeps its data in is deleted.
    game.reset();
    std::filesystem::remove_all(root);
  }

  void Serve(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / "server" / path).parent_path());
    std::ofstream(root / "server" / path) << text;
  }
  void ServeVersions(const std::string& platform, const std::string& files = "") {
    // Both arguments are the inside of a JSON object, members without the braces around them.
    Serve(kVersionDocument, R"({"build":{"android":{)" + platform + R"(}},"filesVersion":{)" + files + "}}");
  }

  void Start() {
    // The old game is gone before its successor starts. The two infos outlive it and would carry
    // one launch's answers into the next.
    game.reset();
    *BundleVersionInfo::Instance() = {};
    *ServerTimerInfo::Instance() = {};
    game.emplace(options);
  }
  bool ReachesMenu(float seconds = 3.5f) {
    return game->Until([] { return scenes::Current() == SceneNames::kMainMenu; }, seconds);
  }
  void Launch() {
    Start();
    // A failed ASSERT leaves this function but not the calling test, which runs on.
    ASSERT_TRUE(ReachesMenu()) << game->Failure();
    game->Wait(0.5f);
  }

  // The process id keeps tests running side by side out of each other's folders.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("taviq-launch-test-" + std::to_string(getpid()));
  std::optional<ContentServer> server;
  GameOptions options;
  std::optional<Driver> game;
};

}  // namespace taviq
