/*
 * Runs the quiz scene against a local content server that serves files from a temporary folder. A
 * test writes its configuration and questions first, then starts the game, presses the start
 * button and answers by looking up which option is correct. The folder also holds the game's saved
 * data, so it has to outlive the running game.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "contests/zorl_contest_manager.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "minigames/trivia_config_reader.h"
#include "minigames/trivia_data_reader.h"
#include "minigames/trivia_game_manager.h"
#include "minigames/trivia_life_manager.h"
#include "minigames/trivia_option_object.h"
#include "minigames/trivia_powerup_manager.h"
#include "minigames/trivia_time_manager.h"
#include "minigames/trivia_ui_manager.h"
#include "server/content_server.h"
#include "services/ad_manager.h"

namespace taviq {

/// The quiz's scene, started straight away, against a server whose quiz documents each test writes.
class TriviaTest : public testing::Test {
 protected:
  static constexpr const char* kConfigPath = "taviq/Trivia/TriviaConfig.json";
  static constexpr const char* kQuestionsPath = "taviq/Trivia/TriviaQuestions.json";

  TriviaTest() {
    std::filesystem::create_directories(root / "taviq/Trivia");
    server.emplace(std::vector<std::string>{root});
    // The server must be running before its port is read for the address below.
    server->Start("127.0.0.1");
    options.server = "http://127.0.0.1:" + std::to_string(server->Port());
    options.engine.dataFolder = root / "data";
    options.firstScene = "Trivia_scene";
  }
  ~TriviaTest() override {
    // The game goes first, because its data folder lies inside the root that is deleted next.
    game.reset();
    std::filesystem::remove_all(root);
  }
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  /// `changes` go over a configuration of 3 lives, 60 s, 5 s either way and a video worth a life and 10 s.
  void ServeConfig(const nlohmann::json& changes = nlohmann::json::object()) {
    // The link names a host under the reserved "invalid" domain, which cannot resolve, so the
    // questions arrive only if the request is sent to the local server. Its path must stay the one
    // that ServeQuestions writes to.
    nlohmann::json config = {{"QuestionsLink", "http://content.taviq.invalid/" + std::string(kQuestionsPath)},
                             {"StartScreen Text", "Ready?"},
                             {"Total Lives", 3},
                             {"Total Time", 60},
                             {"Correct Ans Time", 5},
                             {"Wrong Ans Time", 5},
                             {"Wrong Ans life", 1},
                             {"Answer Show Time", 1.5},
                             {"RewardVideo Lives", 1},
                             {"RewardVideo Time", 10}};
    // Replaces only the keys that are given, so passing a "Total Lives" of 1 leaves the other
    // values as they are.
    config.update(changes);
    Serve(kConfigPath, config.dump());
  }
  /// Questions "Q1".."Qn" whose right answer is "A<n>".
  void ServeQuestions(int count) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      list.push_back({{"Question", "Q" + n},
                      {"Option1", "A" + n},
                      {"Option2", "B" + n},
                      {"Option3", "C" + n},
                      {"Option4", "D" + n}});
    }
    Serve(kQuestionsPath, list.dump());
  }
  // The temporary stream closes at the end of the statement, so the text is on disk when this
  // returns. A second call for the same path replaces the first.
  void Serve(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  void Start(bool inContest = false, int contestQuestions = 0) {
    // The managers can be reached only once the driver exists, and the contest is filled in before
    // the first step, so the quiz begins with these values.
    game.emplace(options);
    ZorlContestManager& contest = *ZorlContestManager::Instance();
    contest.isPlayingContestTask = inContest;
    contest.currentTask.type = inContest ? ContestTaskType::Trivia : ContestTaskType::None;
    contest.triviaQuestionCount = contestQuestions;
    game->Step();
  }
  /// With rewarded videos, as the version check would give them.
  void StartWithVideos(bool inContest = false, int contestQuestions = 0) {
    Start(inContest, contestQuestions);
    AdManager::Instance()->Init(R"({"Banner":[],"Interstitial":[],"VideoAds":["alder"]})");
    // Waits for a video to be available, so that a test never asks for one too soon.
    ASSERT_TRUE(game->Until([] { return AdManager::Instance()->IsVideoAdAvailable(); }, 5));
  }
  void Play() {
    // This text comes from ServeConfig, so a test that changes the start screen's text cannot use
    // this method.
    ASSERT_TRUE(game->UntilText("Ready?", 5)) << game->Failure();
    ASSERT_TRUE(game->Press("StartBtn")) << game->Failure();
  }

  static TRIVIA_UIManager& Screen() { return *TRIVIA_UIManager::Instance(); }
  static TRIVIA_GameManager& Rules() { return *TRIVIA_GameManager::Instance(); }
  static TRIVIA_TimeManager& Clock() { return *Rules().timeManager; }
  static int Lives() { return Rules().lifeManager->totalLifes; }
  static int LifeIcons() {
    int icons = 0;
    // An icon that is being destroyed can still be among the children; counting it would show a
    // life already lost.
    for (const SceneObject* icon : Screen().lifePanel->Children()) icons += !icon->IsBeingDestroyed();
    return icons;
  }
  /// The button that holds the answer, or another one.
  static std::string Button(bool correct) {
    for (const Ref<TRIVIA_OptionObject>& option : Screen().options)
      if (option->isCorrectAnswer == correct) return option->Object().name;
    // Empty when no option matches, for example before the options are filled.
    return {};
  }
  /// Presses it, and waits for the next question or the end.
  bool Answer(bool correct) {
    // The counter is read before the press, so a change that follows at once is not missed. The
    // five seconds must outlast the time an answer is shown, 1.5 s by default.
    const int before = Rules().questionCounter;
    if (!game->Press(Button(correct))) return false;
    return game->Until([&] { return Rules().questionCounter != before || Rules().IsEnded(); }, 5);
  }
  static bool IsShown(const SceneObject* panel) { return panel && panel->IsActive(); }

  // The process id keeps test processes that run at the same time out of each other's files.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("taviq-trivia-test-" + std::to_string(getpid()));
  // Taken before any game starts, so errors logged during its start fail the test too.
  int errorsBefore = log::Count(log::Level::Error);
  std::optional<ContentServer> server;
  GameOptions options;
  // Optional, so that the documents can be written before the game exists.
  std::optional<Driver> game;
};

}  // namespace taviq
