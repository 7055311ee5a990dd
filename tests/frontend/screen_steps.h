#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>

#include "drive/driver.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "support/relaunch.h"

namespace taviq {

/// Adds a start on the main menu, and a player's steps from there, to a fixture that has a `game` and its `options`.
template <class Fixture>
class ScreenSteps : public Fixture {
 protected:
  using Fixture::Fixture;
  using Fixture::game;
  using Fixture::options;
  using Screen = UIScreenID;

  void SetUp() override { Reach(Screen::MainMenu); }
  void TearDown() override {
    Fixture::TearDown();
    if (!options.engine.dataFolder.empty()) std::filesystem::remove_all(options.engine.dataFolder);
  }

  static UIScreen& Page() { return *UIScreenManager::Instance()->GetCurrentScreen(); }
  static std::string TextOf(std::string_view label) { return Page().template Find<ui::Text>(label)->GetText(); }

  void Reach(Screen screen) { ASSERT_TRUE(game.UntilScreen(screen)) << game.Failure(); }
  /// Presses each in turn, and lets what it opens settle.
  void Press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      ASSERT_TRUE(game.Press(control)) << game.Failure();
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
};

}  // namespace taviq
