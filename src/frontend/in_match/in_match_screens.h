#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

/// Opens a batting challenge: the player picks its length, which draws a new target, and the controls.
class InitialScreen : public MatchScreen {
 public:
  InitialScreen() : MatchScreen(UIScreenID::Initial) {}
  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

 private:
  void OnStart() override;
  void DrawTarget();
};

/// Before an over: the bowling card, on which the player ticks who bowls it. Its object has the `ListItem`.
class BowlerSelectionUI : public MatchScreen {
 public:
  BowlerSelectionUI() : MatchScreen(UIScreenID::BowlerSelection) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

/// The pause menu's page for the control scheme, and for which side the computer plays.
class SettingsUI : public MatchScreen {
 public:
  SettingsUI();
  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

 private:
  void OnEnable() override;
};

}  // namespace taviq
