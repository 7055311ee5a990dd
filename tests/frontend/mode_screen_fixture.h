#pragma once

#include "data/store_manager.h"
#include "screen_steps.h"
#include "support/match_fixture.h"

namespace taviq {

/// Starts on the main menu and follows a mode into the stadium, where the test says what each ball produced.
class ModeScreenTest : public ScreenSteps<MatchTest> {
 protected:
  using ScreenSteps::ScreenSteps;

  static bool IsShown(std::string_view part) { return Page().Find(part)->IsActive(); }
  static int Coins() { return StoreManager::Instance()->GetCoins(); }

  void Open(Screen screen) {
    UIScreenManager::Instance()->GoToScreen(screen);
    Reach(screen);
  }
  /// Every ball has this outcome, until a screen other than a selection is due.
  void PlayOut(std::string_view outcome) {
    Settle();
    while (Match().CurrentState() == State::IGS_GamePlay && !HasFatalFailure()) Play(outcome);
  }
};

}  // namespace taviq
