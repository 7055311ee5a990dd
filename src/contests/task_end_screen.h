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
  /// What the server has granted of this task and of its bonus, and the contest points with them.
  void ShowPoints();
  void OfferBonus(bool isOffered);
  void OnTaskReported(bool granted);
  void OnBonusReported(int granted);

  bool succeeded = false;  ///< The judgement of this showing, which "Menu" reports too.
  int totalBefore = 0;
  int taskPoints = 0;
  int bonusPoints = 0;
  /// A won match task earns a share bonus once, offered only after the server has counted the task.
  bool earnsBonus = false;
  bool isBonusOffered = false;
  bool hasShared = false;
  int showing = 0;  ///< Counts the showings, so that a late reply of an earlier one changes nothing.
};

}  // namespace taviq
