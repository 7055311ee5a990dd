/*
 * Fills the batting card on opening and, when two batsmen are confirmed, hands the pair to the
 * match. The ticks live in the object's `ListItem`, so they are read afresh at each click.
 */
#include "hud/screens/score_card_ui.h"

#include "data/data_manager.h"
#include "delivery/batting/player_loft_manager.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/widgets/list_item.h"
#include "hud/screens/selection_screens.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

// Takes the level from the stars of the player's batting rating. An id without player data is
// skipped.
void RegisterLoftLevel(int playerId) {
  const PlayerData* player = DataManager::Instance()->GetPlayerData(playerId);
  if (!player) return;
  const int stars = GameManager::Instance()->GetStarsByRating(player->battingParam1);
  PlayerLoftManager::Instance()->AddNewPlayerLoftLevel(playerId, stars);
}

}  // namespace

void ScoreCardUI::OnEnable() {
  InGameManager& match = *InGameManager::Instance();
  WriteText(this, "BatsmanSelectionText", match.isBowling ? "" : Locale::kSelectBatsman);
  ShowInningsState(*this);
  match.UpdateBatsmanSelectionScreen(*Object().Get<ListItem>());
}

void ScoreCardUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::vector<int> pair = Object().Get<ListItem>()->SelectedItems();
  // With one batsman ticked, or a place still empty, the click has no further effect and the
  // screen goes on waiting.
  if (button.Object().name != "BatsmanNext" || pair.size() < 2 || Includes(pair, ListItem::kEmpty)) return;

  if (IsMode(GameMode::TestMatch)) {
    for (int id : pair) RegisterLoftLevel(id);
  }
  InGameManager::Instance()->OnBatsmanSelected(pair[0], pair[1]);
  StartChallengeIfDue();
}

}  // namespace taviq
