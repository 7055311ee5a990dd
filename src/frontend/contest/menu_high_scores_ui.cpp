/*
 * Shows one high-score list at a time in a fixed set of rows. Opening the screen or switching a
 * toggle clears the rows, records the wanted list in scoreType and then asks contentScores for it;
 * the reply fills the rows only if that list is still the wanted one. The player's own standing
 * comes without a callback here, so OnFrame polls it for the last row.
 */
#include "frontend/contest/menu_high_scores_ui.h"

#include "contests/custom_scores.h"
#include "contests/score_rows.h"
#include "engine/ui/toggle.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {

void MenuHighScoresUI::OnCreate() {
  MenuPage::OnCreate();
  contentScores = UIScreenManager::Instance()->Object().GetInChildren<CustomScores>(Inactive::Include);
}

void MenuHighScoresUI::OnEnable() {
  FillDailyDetails(true);
  scoreType = 1;
  if (contentScores) {
    contentScores->GetPlayerDailyScore();
    contentScores->GetDailyTimeScore([self = Ref(this)](bool success) {
      // The reply may come after the screen is gone, so the callback tests its Ref before touching
      // the screen.
      if (self) self->OnReceiveDaily(success);
    });
  }
  onEscape = [this] { StepBack(); };
  if (auto* daily = Find<ui::Toggle>("DAILY")) daily->SetOn(true);
  if (auto* allTime = Find<ui::Toggle>("AllTime")) allTime->SetOn(false);
}

void MenuHighScoresUI::OnDisable() {
  if (contentScores) contentScores->ResetCallbacks();
  onEscape = {};
}

void MenuHighScoresUI::StepBack() {
  SetObjectActive(false);
  OpenScreen(UIScreenID::MainMenu);
}

void MenuHighScoresUI::ShowDaily() {
  FillDailyDetails(true);
  scoreType = 1;
  if (!contentScores) return;
  contentScores->GetDailyTimeScore([self = Ref(this)](bool success) {
    if (self) self->OnReceiveDaily(success);
  });
  contentScores->GetPlayerDailyScore();
}

void MenuHighScoresUI::ShowAllTime() {
  FillDetails(true);
  scoreType = 2;
  if (!contentScores) return;
  contentScores->GetAllTimeScore([self = Ref(this)](bool success) {
    if (self) self->OnReceiveAllTime(success);
  });
  contentScores->GetPlayerWeeklyScore();
}

void MenuHighScoresUI::OnValueChange(ui::Toggle& toggle, bool value) {
  MenuPage::OnValueChange(toggle, value);
  // Either way: in a group the one that turns on reports last, so its list is the one that stays.
  if (toggle.Object().name == "DAILY") ShowDaily();
  if (toggle.Object().name == "AllTime") ShowAllTime();
}

void MenuHighScoresUI::OnReceiveDaily(bool success) {
  // A failed or late reply leaves the rows as they are: if the player turns to all time while the
  // day's list is loading, scoreType is already 2 and the daily reply is dropped.
  if (success && scoreType == 1) FillDailyDetails(false);
}

void MenuHighScoresUI::OnReceiveAllTime(bool success) {
  if (success && scoreType == 2) FillDetails(false);
}

void MenuHighScoresUI::FillDailyDetails(bool clear) {
  isPlayerinTop10 = FillScoreRows(*this, contentScores ? contentScores->dailyUsers : ScoreRows{}, clear, kRows);
}

void MenuHighScoresUI::FillDetails(bool clear) {
  isPlayerinTop10 = FillScoreRows(*this, contentScores ? contentScores->users : ScoreRows{}, clear, kRows);
}

void MenuHighScoresUI::OnFrame() {
  MenuPage::OnFrame();
  SceneObject* own = Find("user" + std::to_string(kOwnRow));
  // The row "user10" gets no entry when the player is already in the list. Outside a contest it
  // keeps what the last fill left there.
  if (isPlayerinTop10) {
    WriteScoreRow(own, nullptr, false);
  } else if (GameManager::Instance()->isInContest && contentScores) {
    const ScoreListEntry entry{contentScores->rank, CustomScores::Username(), contentScores->score};
    WriteScoreRow(own, &entry, true);
  }
}

void MenuHighScoresUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  if (button.Object().name == "Back") StepBack();
}

}  // namespace taviq
