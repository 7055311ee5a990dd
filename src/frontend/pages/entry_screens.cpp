/*
 * Handles the small pages that lead into a mode, each turning a button's name into the next screen
 * or a start. Where there is a "Continue" button, `OnEnable` sets whether it can be pressed, so
 * the answer is renewed each time the page is enabled.
 */
#include "frontend/pages/entry_screens.h"

#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/main_menu/match_starts.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {

void TestMatchModeUI::OnEnable() {
  if (ui::Button* resume = GetButton("Continue")) resume->SetInteractable(saved_test_match::Exists());
}

void TestMatchModeUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  GameManager& game = *GameManager::Instance();
  if (button.Object().name == "NewGame") {
    // The save is given up at this press, not when the new match begins.
    saved_test_match::Discard();
    game.gameMode = GameMode::TestMatch;
    OpenScreen(UIScreenID::Exibition);
  } else if (button.Object().name == "Continue") {
    // The saved match is resumed before the level is loaded.
    saved_test_match::Resume();
    game.LoadLevel(Scenes::InGameStadiumA_DAY);
  }
}

void StoryModeUI::OnEnable() {
  // Progress at index 0 leaves nothing to continue; from index 1 on the button works.
  if (ui::Button* resume = GetButton("Continue"))
    resume->SetInteractable(StoryModeManager::Instance()->StoryModeCurrentIndex() > 0);
}

void StoryModeUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "NewGame") RestartStory();
  if (button.Object().name == "Continue") StoryModeManager::Instance()->StartStoryMode(false);
}

void StoryPage::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "Settings") OpenScreen(UIScreenID::Options);
}

void Login::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "Skip" || button.Object().name == "Login") OpenScreen(UIScreenID::CustomTeam);
}

}  // namespace taviq
