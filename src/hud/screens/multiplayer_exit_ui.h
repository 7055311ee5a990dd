#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

/// Ends an online match that cannot go on. In the second innings the player who is left has won.
class MultiplayerExitUI : public MatchScreen {
 public:
  MultiplayerExitUI() : MatchScreen(UIScreenID::MultiplayerExit) { onEscape = nullptr; }
  void OnClick(ui::Button& button) override;

  int rewardAmount = 50;

 private:
  void OnEnable() override;
};

}  // namespace taviq
