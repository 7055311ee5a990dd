#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

namespace ui {
class Text;
}  // namespace ui

/// Closes a contest task: shows its points and the player's contest points, says whether it was completed, reports
/// the outcome, offers a share (which completes a share task, or earns a bonus after a match task) and leads back to
/// the menu. Each scene that can end a task holds its own copy.
class TaskEndScreen : public UIScreen {
 public:
  TaskEndScreen() : UIScreen(UIScreenID::TaskEndScreen) {}

  void OnClick(ui::Button& button) override;
  /// Whether the task that has just ended was done.
  bool CheckUserWon() const;
  void OnShare(bool success);

  Ref<SceneObject> Completed, Failed, socialShare, shareButton;
  Ref<ui::Text> pointsEarned, totalpointsText, ShareText;
  /// Set by the quiz before the screen shows.
  bool triviaWon = false;

 private:
  void OnEnable() override;
  void ShowPoints(int points, int total);

  bool succeeded = false;  ///< The judgement of this showing, which "Menu" reports too.
  int totalBefore = 0;
};

}  // namespace taviq
