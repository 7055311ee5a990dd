#pragma once

#include "hud/screens/match_screen.h"

// What the player reads in the stadium before a batting game.
namespace taviq {

/// Before a game against the clock: the best score, or a dominator challenge's terms.
class TimerModeScreenUI : public MatchScreen {
 public:
  TimerModeScreenUI() : MatchScreen(UIScreenID::TimerMode) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnCreate() override;
};

/// Before a super-sixes attempt: its level, title and hint.
class HitSixerChallengeScreen : public MatchScreen {
 public:
  HitSixerChallengeScreen() : MatchScreen(UIScreenID::HitSixerChallengeScreen) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnCreate() override;
};

}  // namespace taviq
