#pragma once

#include <filesystem>

#include "data/store_manager.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "support/match_fixture.h"
#include "support/relaunch.h"

namespace taviq {

/// Starts on the main menu and follows a mode into the stadium, where the test says what each ball produced.
class ModeScreenTest : public MatchTest {
 protected:
  using Screen = UIScreenID;
  using MatchTest::MatchTest;

  void SetUp() override { Reach(Screen::MainMenu); }
  void TearDown() override {
    MatchTest::TearDown();
    if (!options.engine.dataFolder.empty()) std::filesystem::remove_all(options.engine.dataFolder);
  }

  static UIScreen& Page() { return *UIScreenManager::Instance()->GetCurrentScreen(); }
  static std::string TextOf(std::string_view label) { return Page().Find<ui::Text>(label)->GetText(); }
  static bool IsShown(std::string_view part) { return Page().Find(part)->IsActive(); }
  static int Coins() { return StoreManager::Instance()->GetCoins(); }

  void Reach(Screen screen) { ASSERT_TRUE(game.UntilScreen(screen)) << game.Failure(); }
  void Open(Screen screen) {
    UIScreenManager::Instance()->GoToScreen(screen);
    Reach(screen);
  }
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
  void Restart() {
    Relaunch(game, options);
    SetUp();
  }
  /// Every ball has this outcome, until a screen other than a selection is due.
  void PlayOut(std::string_view outcome) {
    Settle();
    while (Match().CurrentState() == State::IGS_GamePlay && !HasFatalFailure()) Play(outcome);
  }

  static constexpr float kSettleSeconds = 0.7f;
};

}  // namespace taviq
