/*
 * Closes a tournament match: settles the reward, lets the player claim it, and reports the result
 * before moving on. The verdict and the coins are fixed on creation, and a win hides the ways out
 * until "Claim" has paid. The coins waiting to be claimed live in `GameMechanics`, outside the
 * screen. The derived screens differ in when they report: one as the player leaves, the other as
 * soon as it opens.
 */
#include "frontend/tournament/result_screens.h"

#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/menu_page.h"
#include "hud/screens/match_exits.h"
#include "hud/screens/match_rewards.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

int& RewardCoins() { return GameMechanics::Instance()->rewardCoins; }

}  // namespace

// Settled here and not at each opening, since booking the result moves the tournament on to another stage and match.
void TournamentRewardScreen::OnCreate() {
  MatchScreen::OnCreate();
  verdict = MatchVerdict();
  // Coins left over from an earlier win must not show up after a loss or a tie.
  if (verdict != Verdict::Won) RewardCoins() = 0;
  // A result that has been reported is not settled again: a win then shows what is still
  // unclaimed, or 0 once it has been claimed.
  if (!InGameManager::Instance()->isResultReported)
    RewardCoins() = SettleMatch(GameCompleteType::TournamentMatchComplete, verdict).toClaim;

  // `windows` has to be in the order of `Verdict`, one for each outcome.
  for (int i = 0; i < Count(windows); ++i) SetActive(windows[i], i == static_cast<int>(verdict));
  ShowFlag(Find("UserTeamFlag"), GameManager::Instance()->teamA);
  WriteText(this, "RewardText", std::to_string(RewardCoins()));
  ShowWayOn(verdict != Verdict::Won);
}

void TournamentRewardScreen::OnEnable() { CommentOnResult(); }

void TournamentRewardScreen::ShowWayOn(bool on) {
  ShowChild(this, "Claim", !on);
  for (SceneObject* exit : exits) SetActive(exit, on);
}

void TournamentRewardScreen::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name != "Claim") return;
  // The amount is set to 0 as it is taken, so a second press adds nothing.
  StoreManager::Instance()->AddCoins(std::exchange(RewardCoins(), 0));
  ShowWayOn(true);
}

void TournamentMatchComplete::OnClick(ui::Button& button) {
  TournamentRewardScreen::OnClick(button);
  const std::string& name = button.Object().name;
  // Reported before the way out is taken, as the table opened next shows the standings.
  if (name == "Next" || name == "Menu") ReportTournamentResult();
  if (name == "Next" && InGameManager::Instance()->worldCupMatchResult) OpenScreen(UIScreenID::PointTable);
  if (name == "Menu") QuitToMainMenu();
}

void WorldCupUIScreen::OnEnable() {
  ShowChild(this, "ReMatch", verdict == Verdict::Tied);
  // A tie has to be replayed, so "Next" is hidden again after `OnCreate` has shown the exits.
  if (verdict == Verdict::Tied) ShowChild(this, "Next", false);
  // The verdict was settled in `OnCreate`, before this report can move the tournament on.
  ReportTournamentResult();
  CheckIsPlayerConqueror();
  TournamentRewardScreen::OnEnable();
}

void WorldCupUIScreen::OnClick(ui::Button& button) {
  TournamentRewardScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Next") OpenScreen(UIScreenID::PointTable);
  if (name == "MainMenu") QuitToMainMenu();
  if (name == "ReMatch") RestartMatch();
}

void TournamentKnockOutResult::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name == "Menu") QuitToMainMenu();
}

}  // namespace taviq
