#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

/// The screen that introduces the openers.
class BatsmenIntroStats : public MatchScreen {
 public:
  BatsmenIntroStats() : MatchScreen(UIScreenID::BatsmenIntro) {}

  /// 1 is the striker and 2 the runner.
  void AssignData(int currentPlayer);
};

/// The card of a batsman who walks on. It takes the place of the score strip.
class BatsmenOutIntroStats : public Component {
 public:
  /// 1 is the striker and 2 the runner.
  void AssignData(int currentPlayer);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The card of the batsman who walks off.
class BatsmenOutStats : public Component {
 private:
  void OnEnable() override;
};

}  // namespace taviq
