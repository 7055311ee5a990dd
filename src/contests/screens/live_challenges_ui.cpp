/*
 * Starts one of three country series, or goes on with it, and leads to the daily challenges. A
 * series button selects the series and starts it at once if its index is 0; otherwise the
 * continue-or-new panel opens over the page. The buttons of that panel act on the series selected
 * last, which the series manager holds, not this page.
 */
#include "contests/screens/live_challenges_ui.h"

#include "engine/ui/button.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/series/series_mode_manager.h"

namespace taviq {
namespace {

constexpr const char* kContinueOrNew = "ContinueOrNew";

bool InSeries() { return GameManager::Instance()->gameMode == GameMode::Series; }
SeriesModeManager& Series() { return *SeriesModeManager::Instance(); }

}  // namespace

void LiveChallengesUI::OnDisable() { HideContinueScreen(); }

void LiveChallengesUI::ShowContinueScreen() {
  WriteText(this, "Header", InSeries() ? "Series" : "");
  ShowChild(this, kContinueOrNew, true);
}

void LiveChallengesUI::HideContinueScreen() { ShowChild(this, kContinueOrNew, false); }

void LiveChallengesUI::SeriesNewGameYes() {
  // The index goes back to 0 before the start, so the series begins at its first entry.
  Series().SetSeriesModeCurrentIndex(0);
  Series().StartSeriesMode(false);
}

void LiveChallengesUI::EnterSeries(SeriesName series) {
  // The mode is set first because ShowContinueScreen takes its header from it, and "NewGame" and
  // "ContinueGame" do nothing outside Series mode.
  GameManager::Instance()->gameMode = GameMode::Series;
  Series().SetSeriesMode(series);
  if (Series().SeriesModeCurrentIndex() != 0) return ShowContinueScreen();
  Series().StartSeriesMode(false);
}

void LiveChallengesUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "seriesBtn") return EnterSeries(SeriesName::IndVsAus);
  if (name == "seriesIndVsNZBtn") return EnterSeries(SeriesName::IndVsNZ);
  if (name == "seriesIndVsEngBtn") return EnterSeries(SeriesName::IndVsEng);
  if (name == "newBack") return HideContinueScreen();
  if (name == "NewGame" && InSeries()) {
    // With no progress to lose there is nothing to confirm. At index 2, say, the prompt appears:
    // yes resets to 0 and starts, no leaves index 2 and the panel as they were.
    if (Series().SeriesModeCurrentIndex() == 0) return Series().StartSeriesMode(false);
    UIPopUpManager::Instance()->ShowPrompt(
        "", Locale::kRestartStoryConfirmation,
        [self = Ref(this)] {
          if (self) self->SeriesNewGameYes();
        },
        [self = Ref(this)] {
          if (self) self->SeriesNewGameNo();
        });
    return;
  }
  if (name == "ContinueGame" && InSeries()) return Series().StartSeriesMode(false);
  if (name == "spBtnLiveEvents") {
    DailyTaskManager& daily = *DailyTaskManager::Instance();
    if (daily.isLoaded) return OpenScreen(UIScreenID::DailyChallengeScreen);
    // Until the challenges are loaded, a tap requests them instead of opening the screen here.
    daily.GetLiveChallenges();
  }
}

}  // namespace taviq
