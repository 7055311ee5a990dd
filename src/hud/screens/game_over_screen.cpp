/*
 * Shows the end of a match in one of two windows, one for the special modes and one for ordinary
 * matches. OnCreate settles the coins, and OnEnable shows them, so the sums must be ready before
 * the window opens. Coins from a special mode are paid at once, while the prize for an exhibition
 * win waits in `unclaimedCoins` and holds back the ways out until it is claimed.
 */
#include "hud/screens/game_over_screen.h"

#include "data/player_stats.h"
#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/screens/match_exits.h"
#include "hud/screens/match_rewards.h"
#include "match/in_game_manager.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

constexpr int kCoinsPerOver = 10;

bool IsExhibition() { return IsMode(GameMode::Exibition); }

}  // namespace

void GameOverScreen::OnCreate() {
  UIScreen::OnCreate();
  GameManager& game = *GameManager::Instance();
  game.SetTargetScore();
  // Emptying the match's counter keeps these coins from being paid twice; the copy in modeCoins is
  // for display.
  modeCoins = std::exchange(InGameManager::Instance()->timerModeCoinsEarned, 0);
  StoreManager::Instance()->AddCoins(modeCoins);
  if (IsExhibition() && MatchVerdict() == Verdict::Won) {
    // A win over 20 overs is worth 200 coins, or 100 if an innings was skipped.
    unclaimedCoins = kCoinsPerOver * game.numberOfOvers / (GameMechanics::Instance()->isSkipInnings ? 2 : 1);
  }

  ShowChild(this, "SocialShareBTN", http::IsOnline());
  ShowChild(this, "LeaderbaordsBTN", http::IsOnline());
  const OmbrelGames* games = OmbrelGames::Instance();
  if (auto* face = ChildWith<ui::Image>(Find("LeaderbaordsBTN"), "Icon")) {
    face->texture = games && games->IsLoggedIn() ? gamesLeaderOn : gamesLeaderOff;
  }
}

void GameOverScreen::OnEnable() {
  const GameManager& game = *GameManager::Instance();
  SetActive(specialModeWindow, game.IsSpecialMode());
  SetActive(matchWindow, !game.IsSpecialMode());
  game.IsSpecialMode() ? ShowSpecialMode() : ShowMatch();
  CommentOnResult();
}

void GameOverScreen::ShowSpecialMode() {
  WriteText(this, "PlayerScoreTxt", std::to_string(GameMechanics::Instance()->tScore));
  WriteText(this, "BestScoreScoreTxt", std::to_string(GameMechanics::Instance()->tHighscore));
  WriteText(this, "RewardCoinsTxt", std::to_string(modeCoins));
  ShowBreakAdvert();
}

void GameOverScreen::ShowMatch() {
  const Verdict verdict = MatchVerdict();
  PlayerStats::Instance()->SaveUserDetails();
  // The panels must stand in the order of the Verdict values, since the value is used as the
  // index.
  for (int i = 0; i < Count(verdictPanels); ++i) SetActive(verdictPanels[i], i == static_cast<int>(verdict));
  if (userFlag) ShowFlag(&userFlag->Object(), GameManager::Instance()->teamA);
  WriteText(this, "RewardTXT", std::to_string(unclaimedCoins));
  ShowWayOn();
  // Has to follow ShowWayOn, which shows the restart button whenever no coins are waiting, as is
  // the case for a win outside an exhibition.
  if (verdict == Verdict::Won && !IsExhibition()) ShowChild(this, "GO_Restart", false);
  // A tie always brings the advert, a win only offline, and a defeat none.
  if (verdict == Verdict::Tied || (verdict == Verdict::Won && !IsOnlineMatch())) ShowBreakAdvert();
}

void GameOverScreen::ShowWayOn() {
  // The claim and the two ways out exclude each other, so the player cannot leave a prize behind
  // by pressing restart or quit.
  ShowChild(this, "Claim", unclaimedCoins > 0);
  ShowChild(this, "GO_Restart", unclaimedCoins == 0);
  ShowChild(this, "GO_Quit", unclaimedCoins == 0);
}

void GameOverScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Claim") {
    // The amount drops to 0 in the same step, so ShowWayOn now swaps the claim for the ways out.
    StoreManager::Instance()->AddCoins(std::exchange(unclaimedCoins, 0));
    ShowWayOn();
  } else if (name == "GO_Restart" || name == "replay") {
    RestartMatch();
  } else if (name == "GO_Quit" || name == "MainMenu") {
    QuitToMainMenu();
  } else if (name == "LeaderbaordsBTN") {
    if (OmbrelGames* games = OmbrelGames::Instance()) StartRoutine(games->ShowLeaderBoards());
  }
}

}  // namespace taviq
