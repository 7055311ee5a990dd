#include "contests/task_end_screen.h"

#include "contests/zorl_contest_manager.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {

bool TaskEndScreen::CheckUserWon() const {
  return ZorlContestManager::Instance()->currentTask.type == ContestTaskType::Trivia && triviaWon;
}

void TaskEndScreen::OnEnable() {
  const bool won = CheckUserWon();
  SetActive(Completed, won);
  SetActive(Failed, !won);
}

void TaskEndScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name != "Menu") return;
  GameManager& game = *GameManager::Instance();
  if (game.GetCurrentScene() != Scenes::MainMenu) {
    game.isRequiredToShowContestScreen = true;
    game.LoadLevel(Scenes::MainMenu);
  } else if (UIScreenManager* screens = UIScreenManager::Instance()) {
    screens->GoToScreen(UIScreenID::MainMenu);
  }
}

}  // namespace taviq
