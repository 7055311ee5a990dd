#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

class CustomScores;

/// The web contest's high scores in a stadium, reached from the result: the day's or all time's top ten in rows
/// "user0" to "user10", from the stadium's own score client.
class ContestHighScoresUI : public UIScreen {
 public:
  enum class ScoresType { NONE, DAILY, ALLTIME };
  static constexpr int kRows = 11;

  ContestHighScoresUI() : UIScreen(UIScreenID::ContestHighScores) { canGoBack = false; }

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;
  void OnReceiveDaily(bool success);
  void OnReceiveAllTime(bool success);
  void FillDailyDetails(bool clear);
  void FillDetails(bool clear);

  ScoresType scoreType = ScoresType::NONE;

 private:
  void OnEnable() override;
  void OnDisable() override;
  CustomScores* Scores() const;
  void ShowDaily();
};

}  // namespace taviq
