#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "support/relaunch.h"

namespace taviq {

/// A fresh installation, launched as far as the main menu. A test fails if the game logs an error.
class MenuTest : public testing::Test {
 protected:
  using Screen = UIScreenID;

  explicit MenuTest(bool isOffline = true, std::string edition = {})
      : options{.engine = {}, .edition = std::move(edition), .server = {}, .offline = isOffline, .firstScene = {}},
        game(options) {}

  void SetUp() override { ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure(); }
  void TearDown() override {
    EXPECT_EQ(log::Count(log::Level::Error), errorsBefore);
    if (!options.engine.dataFolder.empty()) std::filesystem::remove_all(options.engine.dataFolder);
  }

  static GameManager& Settings() { return *GameManager::Instance(); }
  static UIScreen& Page() { return *UIScreenManager::Instance()->GetCurrentScreen(); }
  static std::string TextOf(std::string_view label) { return Page().Find<ui::Text>(label)->GetText(); }

  /// Presses each in turn, and lets what it opens settle.
  void Press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      EXPECT_TRUE(game.Press(control)) << game.Failure();
      game.Wait(kSettleSeconds);
    }
  }
  void Back() {
    game.Back();
    game.Wait(kSettleSeconds);
  }

  /// Quits, and launches again with what was stored as far as the main menu.
  void Restart() {
    Relaunch(game, options);
    SetUp();
  }

  static constexpr float kSettleSeconds = 0.7f;
  int errorsBefore = log::Count(log::Level::Error);
  GameOptions options;
  Driver game;
};

class OnlineMenuTest : public MenuTest {
 protected:
  OnlineMenuTest() : MenuTest(false) {}
};

}  // namespace taviq
