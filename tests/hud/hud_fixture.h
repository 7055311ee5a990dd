#pragma once

#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/time.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/hud.h"
#include "support/match_fixture.h"

/// Asserts a step of the driver, and says what was on the screen if it fails.
#define DO(step) ASSERT_TRUE(game.step) << game.Failure()
#define EXPECT_SHOWN(text) EXPECT_TRUE(game.UntilText(text, 5)) << game.Failure()

namespace taviq {

class HudTest : public MatchTest {
 protected:
  using MatchTest::MatchTest;

  static StoreManager& Store() { return *StoreManager::Instance(); }
  static void SetCoins(int coins) { Store().AddCoins(coins - Store().GetCoins()); }
  template <class T>
  static T& ScreenOf(UIScreenID id) {
    return *UIScreenManager::Instance()->GetScreen<T>(id);
  }

  /// Gives the screen time to settle first.
  bool Offers(std::string_view button) {
    game.Wait(0.5f);
    return game.CanPress(button);
  }

  /// Both innings of a match of one over, the player's first, up to the result.
  void PlayOneOverEach(std::string_view ours, std::string_view theirs) {
    Play(ours);
    DO(Press("GO_Continue"));
    Settle();
    Play(theirs);
    DO(UntilScreen(UIScreenID::GameOver));
  }
};

}  // namespace taviq
