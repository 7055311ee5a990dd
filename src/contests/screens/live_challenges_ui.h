#pragma once

#include "frontend/menu_page.h"
#include "modes/series/series_mode_config.h"

namespace taviq {

/// Three country series, each gone on with or started again, and the way to the live (daily) challenges.
class LiveChallengesUI : public MenuPage {
 public:
  LiveChallengesUI() : MenuPage(UIScreenID::LiveChallenges) {}

  void OnClick(ui::Button& button) override;
  /// The continue-or-new choice for the series in progress.
  void ShowContinueScreen();
  void HideContinueScreen();
  void SeriesNewGameYes();
  void SeriesNewGameNo() {}

 private:
  void OnDisable() override;
  void EnterSeries(SeriesName series);
};

}  // namespace taviq
