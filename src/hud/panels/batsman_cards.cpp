/*
 * Fills the cards that present a batsman as he comes in or goes out. The two arrival cards share
 * one routine, fed with a player number by whoever shows them, while the dismissal card reads the
 * last wicket by itself when it is enabled. The walk-on card also trades places with the score
 * strip through its enable and disable callbacks. Texts are written once and not refreshed, so the
 * players and the wicket must be in place beforehand.
 */
#include "hud/panels/batsman_cards.h"

#include "data/player_data.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "framework/core/text_utils.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

void FillIntroCard(const SceneObject& card, int currentPlayer) {
  if (currentPlayer != 1 && currentPlayer != 2) {
    log::Error("A batsman's card shows player 1 or 2, not {}", currentPlayer);
    // A wrong number leaves the card with whatever it showed before.
    return;
  }
  const PlayerManagement& field = *PlayerManagement::Instance();
  const MyPlayer* player = currentPlayer == 1 ? field.batsman : field.runner;
  if (!player || !player->playerData) return;
  WriteText(&card, "BatsmenName", player->playerData->GetName());
  WriteText(&card, "BattingType", EnumName(player->playerData->battingStyle));
  // One more star is asked for than the rating gives: a result of 2 is passed on as 3.
  LightStars(card, GameManager::Instance()->GetStarsByRating(player->GetBattingParam()) + 1);
  ShowFlag(Child(&card, "TeamFlag"), SessionManager::Instance()->GetCurrentBattingTeam());
}

void ShowStripAndField(const Component& card, bool val) {
  HUD* hud = card.Object().GetInParents<HUD>();
  if (!hud) return;
  // The batting controller may be absent; the bottom bar is switched all the same.
  if (HUDController* batting = hud->HudController()) batting->ShowGround(val);
  hud->SetBottomBarActive(val);
}

}  // namespace

void BatsmenIntroStats::AssignData(int currentPlayer) { FillIntroCard(Object(), currentPlayer); }

void BatsmenOutIntroStats::AssignData(int currentPlayer) { FillIntroCard(Object(), currentPlayer); }
void BatsmenOutIntroStats::OnEnable() { ShowStripAndField(*this, false); }

void BatsmenOutIntroStats::OnDisable() {
  // It also comes here when the whole HUD closes, or the scene ends.
  if (!Object().ActiveSelf()) ShowStripAndField(*this, true);
}

void BatsmenOutStats::OnEnable() {
  const std::optional<BallData::WicketData>& wicket = GameMechanics::Instance()->ballData->wicketInfo;
  // With no wicket recorded the lookup runs with id 0, and the null check below decides whether
  // anything is written.
  const int batsmanId = wicket ? wicket->batsmanID : 0;
  const SessionManager& session = *SessionManager::Instance();
  const PlayerSession* innings = session.GetPlayerSession(batsmanId);
  if (!innings) {
    log::Warn("The dismissed batsman {} has no innings", batsmanId);
    return;
  }
  WriteText(this, "BatsmenName", innings->name);
  WriteText(this, "Runs", std::to_string(innings->runsScored));
  WriteText(this, "WicketInfo", innings->wicketInfo);
  WriteText(this, "BallsFaced", TextUtils::Get(Locale::kBallsFaced, innings->ballsFaced));
  ShowFlag(Child(this, "TeamFlag"), session.GetCurrentBattingTeam());
}

}  // namespace taviq
