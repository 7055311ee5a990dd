/*
 * Keeps a leaderboard in step with the player's score and redraws it with a folding animation.
 * Each ball goes to the RivalTable, then DisplayRecords folds the rows, writes the new ranking
 * into them and opens them again. The rows keep their places while the names move between them, so
 * a struck-off row stays struck off under a new name.
 */
#include "hud/modes/bot_score_card.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/ui/children.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

constexpr float kFirstStepSeconds = 4;
constexpr float kStepSeconds = 6;
constexpr int kTopDifficulty = 7;
constexpr float kRowSeconds = 0.05f;

}  // namespace

void BotScoreCardItem::UpdateInfo(const RivalTable::Entry& entry) {
  shownName = entry.name;
  WriteText(this, "Name", entry.name);
  WriteText(this, "Score", std::to_string(entry.score));
  ShowChild(this, "strikeOff", isKnockedOut);
  if (auto* plate = Object().Get<ui::Image>()) plate->color = entry.IsPlayer() ? playerColor : rivalColor;
}

void BotScoreCardItem::OpenOrCoseRec(bool isOpen) { SetAnimatorFlag(&Object(), "IsOpen", isOpen); }

void BotScoreCardItem::BlockInfo() {
  isKnockedOut = true;
  // The black lasts until the next UpdateInfo, which paints the plate in the player's or rival's
  // colour again.
  if (auto* plate = Object().Get<ui::Image>()) plate->color = colors::kBlack;
}

void BotScoreCard::OnCreate() {
  // GenerateRandomData, GenerateKeeperModeData and DisplayRecords call value(), which throws if
  // the table has not been made.
  table.emplace();
  InvokeRepeating(&BotScoreCard::ModifyAIDifficulty, kFirstStepSeconds, kStepSeconds);
}

void BotScoreCard::OnEnable() { StartRoutine(DisplayRecords()); }

void BotScoreCard::GenerateRandomData(int playerScore) {
  // The timer raises difficulty without a limit, so it is brought into 1 to 7 here and stored
  // back. If it has climbed to 9 between balls, this ball is played at 7 and the next step starts
  // from there.
  difficulty = std::clamp(difficulty, 1, kTopDifficulty);
  table.value().PlayBall(playerScore, difficulty);
  StartRoutine(DisplayRecords());
}

void BotScoreCard::GenerateKeeperModeData(const std::vector<std::string>& knockedOut, int playerScore) {
  table.value().PlayCatch(playerScore, knockedOut);
  StartRoutine(DisplayRecords());
}

std::string BotScoreCard::KickLastPlayer() {
  const std::vector<BotScoreCardItem*> rows = Rows();
  // Searches from the bottom: with five rows and the fifth already out, the fourth is taken. Only
  // the flag changes here; the strike appears with the next UpdateInfo.
  const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const auto* row) { return !row->isKnockedOut; });
  if (last == rows.rend()) return {};
  (*last)->isKnockedOut = true;
  return (*last)->shownName;
}

Routine BotScoreCard::DisableVerticalLayout() {
  constexpr float kSettleSeconds = 0.2f;
  ui::Layout* column = Object().Get<ui::Layout>();
  if (!column) co_return;
  column->SetEnabled(true);
  co_await Seconds(kSettleSeconds);
  column->SetEnabled(false);
}

std::vector<BotScoreCardItem*> BotScoreCard::Rows() const {
  return Object().GetAllInChildren<BotScoreCardItem>(Inactive::Include);
}

Routine BotScoreCard::DisplayRecords() {
  co_await FoldRows(false);
  // Read after the fold, so the ranking includes balls played while the rows were closing.
  const std::vector<RivalTable::Entry> ranking = table.value().Ranking();
  const std::vector<BotScoreCardItem*> rows = Rows();
  for (size_t i = 0; i < std::min(rows.size(), ranking.size()); ++i) rows[i]->UpdateInfo(ranking[i]);
  if (InGameManager* match = InGameManager::Instance()) match->isTopInLeaderboards = ranking.front().IsPlayer();
  co_await FoldRows(true);
}

Routine BotScoreCard::FoldRows(bool isOpen) {
  const std::vector<BotScoreCardItem*> rows = Rows();
  for (BotScoreCardItem* row : rows) {
    row->OpenOrCoseRec(isOpen);
    co_await Seconds(kRowSeconds);
  }
}

}  // namespace taviq
