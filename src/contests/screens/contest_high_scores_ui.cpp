/*
 * Shows the web contest's daily and all-time scores in one shared set of rows. Choosing a toggle
 * empties the rows, notes the wanted list in scoreType and asks the score client for it. The reply
 * fills the rows from the client's own list only if that list is still the wanted one. The client
 * is looked up afresh at each use and may be null, which leaves the rows empty.
 */
#include "contests/screens/contest_high_scores_ui.h"

#include "contests/custom_scores.h"
#include "contests/score_rows.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/screens/default_ui.h"
#include "match/in_game_manager.h"

namespace taviq {

CustomScores* ContestHighScoresUI::Scores() const {
  return InGameManager::Instance() ? InGameManager::Instance()->contestScores.Get() : nullptr;
}

void ContestHighScoresUI::OnEnable() {
  ShowDaily();
  onEscape = [] {
    if (DefaultUI* popUps = DefaultUI::Instance()) popUps->EnableExitPopUp(!popUps->IsExitPopupActive());
  };
  if (auto* daily = Find<ui::Toggle>("DAILY")) daily->SetOn(true);
  if (auto* allTime = Find<ui::Toggle>("AllTime")) allTime->SetOn(false);
}

void ContestHighScoresUI::OnDisable() {
  // Drops the pending callbacks, so that a reply does not fill rows on a closed screen.
  if (CustomScores* scores = Scores()) scores->ResetCallbacks();
  onEscape = {};
}

void ContestHighScoresUI::ShowDaily() {
  FillDailyDetails(true);
  scoreType = ScoresType::DAILY;
  if (CustomScores* scores = Scores())
    scores->GetDailyTimeScore([self = Ref(this)](bool success) {
      if (self) self->OnReceiveDaily(success);
    });
}

void ContestHighScoresUI::OnValueChange(ui::Toggle& toggle, bool value) {
  UIScreen::OnValueChange(toggle, value);
  const std::string& name = toggle.Object().name;
  if (name == "DAILY") ShowDaily();
  if (name != "AllTime") return;
  FillDetails(true);
  scoreType = ScoresType::ALLTIME;
  if (CustomScores* scores = Scores())
    scores->GetAllTimeScore([self = Ref(this)](bool success) {
      if (self) self->OnReceiveAllTime(success);
    });
}

// If the player turns to all time before the daily reply comes, scoreType is ALLTIME by then and
// the reply is ignored, which keeps daily scores out of the all-time rows. A failed request leaves
// the rows empty.
void ContestHighScoresUI::OnReceiveDaily(bool success) {
  if (success && scoreType == ScoresType::DAILY) FillDailyDetails(false);
}

void ContestHighScoresUI::OnReceiveAllTime(bool success) {
  if (success && scoreType == ScoresType::ALLTIME) FillDetails(false);
}

void ContestHighScoresUI::FillDailyDetails(bool clear) {
  const CustomScores* scores = Scores();
  FillScoreRows(*this, scores ? scores->dailyUsers : ScoreRows{}, clear, kRows);
}

void ContestHighScoresUI::FillDetails(bool clear) {
  const CustomScores* scores = Scores();
  FillScoreRows(*this, scores ? scores->users : ScoreRows{}, clear, kRows);
}

void ContestHighScoresUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "Back") OpenScreen(UIScreenID::GameOver);
}

}  // namespace taviq
