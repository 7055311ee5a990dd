#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

/// Closes a contest task: says whether it was completed and leads back to the menu. Each scene that can end a task
/// holds its own copy.
class TaskEndScreen : public UIScreen {
 public:
  TaskEndScreen() : UIScreen(UIScreenID::TaskEndScreen) {}

  void OnClick(ui::Button& button) override;
  /// Whether the task that has just ended was done.
  bool CheckUserWon() const;

  Ref<SceneObject> Completed, Failed;
  /// Set by the quiz before the screen shows.
  bool triviaWon = false;

 private:
  void OnEnable() override;
};

}  // namespace taviq
