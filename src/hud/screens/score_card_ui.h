#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

/// After a wicket: the batting card, on which the player ticks the two who bat on. Its object has the `ListItem`.
class ScoreCardUI : public MatchScreen {
 public:
  ScoreCardUI() : MatchScreen(UIScreenID::ScoreCard) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

}  // namespace taviq
