/*
 * Shows the price and stars of the story player's upgrade ladder and sells the next level for
 * coins. One handler serves all buttons of the panel and tells them apart by object name, so
 * renaming an object in the scene disconnects its action. The ladder belongs to StoryModeManager
 * and may be absent; the price is then hidden and no star is lit.
 */
#include "modes/story/player_upgrade_ui.h"

#include <fmt/core.h>

#include "data/store_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/children.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

constexpr const char* kShortOfCoins = "InsufficentCoins";

std::optional<StoryPlayerUpgrade>& Ladder() { return StoryModeManager::Instance()->playerUpgradeData; }

}  // namespace

void PlayerUpgradeUI::OnCreate() {
  // Connected just once, so buttons that are hidden at this moment have to be included.
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
  ShowStars();
}

void PlayerUpgradeUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  // Upgrade() relies on this check: value() throws when there is no ladder.
  if (name == "Upgrade" && Ladder()) Upgrade(button);
  if (name == "Later") SetObjectActive(false);
  if (name == "Ok") SetActive(Object().Find(kShortOfCoins), false);
}

void PlayerUpgradeUI::Upgrade(ui::Button& button) {
  StoreManager& store = *StoreManager::Instance();
  StoryPlayerUpgrade& ladder = Ladder().value();
  // Read before the upgrade, since afterwards the ladder may already answer with the price of the
  // next level.
  const int cost = ladder.GetCurrentUpgradeCost();
  if (!ladder.UpgradePlayer(store.GetCoins())) {
    SetActive(Object().Find(kShortOfCoins), true);
    WriteText(this, "CurrentCoins", fmt::format("Current Coins : {}", store.GetCoins()));
    WriteText(this, "UpgradeCost", fmt::format("Upgrade Cost  : {}", cost));
    return;
  }
  // Coins are taken only once the ladder has accepted the balance.
  store.AddCoins(-cost);
  ShowStars();
  // While another level is on offer the button stays usable.
  if (ladder.CanShowUpgradeScreen()) return;
  button.SetInteractable(false);
  WriteText(this, "Later", "NEXT");
}

void PlayerUpgradeUI::ShowStars() const {
  const std::optional<StoryPlayerUpgrade>& ladder = Ladder();
  const int level = ladder ? ladder->currentUpgradedLevel : 0;
  const bool isOffered = ladder && ladder->CanShowUpgradeScreen();
  SetActive(Object().Find("Price"), isOffered);
  if (isOffered) WriteText(this, "PriceTxt", std::to_string(ladder->GetCurrentUpgradeCost()));
  // At level 2, Star1 and Star2 show their first child and higher stars hide it; a star missing
  // from the scene is passed over.
  for (int star = 1; star <= StoryPlayerUpgrade::kTopLevel; ++star)
    if (const SceneObject* socket = Object().Find(fmt::format("Star{}", star)))
      SetActive(socket->Child(0), level >= star);
}

}  // namespace taviq
