#pragma once

#include "frontend/menu_page.h"

namespace taviq {

class CustomScores;

/// The web contest's high scores in the menu: the day's top ten or all time's, eleven rows "user0" to "user10" of a
/// name, a score and a rank, and the player's own row last when he is not among them.
class MenuHighScoresUI : public MenuPage {
 public:
  static constexpr int kRows = 11;
  static constexpr int kOwnRow = 10;

  MenuHighScoresUI() : MenuPage(UIScreenID::ContestHighScores) {}

  void FillDailyDetails(bool clear);
  void FillDetails(bool clear);
  void OnReceiveDaily(bool success);
  void OnReceiveAllTime(bool success);

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  Ref<CustomScores> contentScores;
  int scoreType = 1;  ///< 1 the day's list, 2 all time's: the one that may fill the rows.
  bool isPlayerinTop10 = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StepBack() override;
  void ShowDaily();
  void ShowAllTime();
};

}  // namespace taviq
