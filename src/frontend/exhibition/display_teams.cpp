#include "frontend/exhibition/display_teams.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/global_helper.h"
#include "framework/game_manager.h"
#include "framework/resource_items.h"

namespace taviq {
namespace {

/// The flags only decorate, so they draw from a stream of their own and leave the match's alone.
RandomSource flagDraws;

}  // namespace

void TeamsBanner::OnEnable() {
  const GameManager& game = *GameManager::Instance();
  for (const auto& [name, team] : {std::pair{"TeamA", game.teamA}, {"TeamB", game.teamB}}) {
    auto* flag = GlobalHelper::FindChild<ui::Image>(Object(), name);
    if (!flag) continue;
    flag->texture = ResourceItems::Badge(team);
    ui::SetText(GlobalHelper::FindChild<ui::Text>(flag->Object(), "TeamName"), game.GetTeamDisplayName(team));
  }
}

void DisplayTeams::OnStart() {
  using enum GameMode;
  const GameManager& game = *GameManager::Instance();
  const bool hasSides = game.gameMode == QuickPlay || game.gameMode == Exibition || game.gameMode == Tournament;
  const bool isShown = hasSides && !game.comingToMainmenu;
  Object().GetOrAdd<ui::InputGroup>().alpha = isShown ? 1 : 0;
  if (auto* animator = Object().Get<Animator>(); animator && isShown) animator->SetTrigger("ShowTeams");
}

void FlagAnimation::OnStart() {
  const GameManager& game = *GameManager::Instance();
  constexpr int kDrawRange = 100;  // an even draw flies the first side's flag
  const Nation team = flagDraws.Int(0, kDrawRange) % 2 == 0 ? game.teamA : game.teamB;
  auto* cloth = GlobalHelper::FindChild<Renderer>(Object(), "flag");
  const TexturePtr flag = ResourceItems::Badge(team);
  // Without a flag for the side, the cloth keeps the one that it was made with. A scene with no sprite tables, such
  // as a studio that takes pictures of the ground, has none to give.
  if (cloth && flag)
    cloth->material.texture = flag;
  else if (ResourceItems::Instance())
    log::Warn("{} has no flag to fly for {}", Object().Path(), EnumName(team));
}

}  // namespace taviq
