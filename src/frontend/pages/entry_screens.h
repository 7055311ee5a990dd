#pragma once

#include "frontend/menu_page.h"

// Small pages that stand at the door of a mode.
namespace taviq {

/// "NewGame", or "Continue" when a test match is saved.
class TestMatchModeUI : public MenuPage {
 public:
  TestMatchModeUI() : MenuPage(UIScreenID::TestMatchModeUI) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

/// "NewGame", with no question asked, or "Continue" once a chapter is won.
class StoryModeUI : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

/// A page of the story with a way to the options.
class StoryPage : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;
};

/// "Login" and "Skip" both lead to the custom team.
class Login : public UIScreen {
 public:
  Login() : UIScreen(UIScreenID::loginScreen) {}
  void OnClick(ui::Button& button) override;
};

}  // namespace taviq
