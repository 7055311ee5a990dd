#include "modes/story/player_upgrade_ui.h"

#include <fmt/core.h>

#include "data/store_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

constexpr const char* kShortOfCoins = "InsufficentCoins";

std::optional<StoryPlayerUpgrade>& Ladder() { return StoryModeManager::Instance()->playerUpgradeData; }

void SetLabel(const SceneObject& panel, std::string_view name, std::string_view text) {
  if (const SceneObject* object = panel.Find(name))
    ui::SetText(object->GetInChildren<ui::Text>(Inactive::Include), text);
}

}  // namespace

void PlayerUpgradeUI::OnCreate() {
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button] { OnClick(*button); });
  ShowStars();
}

void PlayerUpgradeUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "Upgrade" && Ladder()) Upgrade(button);
  if (name == "Later") SetObjectActive(false);
  if (name == "Ok") SetActive(Object().Find(kShortOfCoins), false);
}

void PlayerUpgradeUI::Upgrade(ui::Button& button) {
  StoreManager& store = *StoreManager::Instance();
  const int cost = Ladder()->GetCurrentUpgradeCost();
  if (!Ladder()->UpgradePlayer(store.GetCoins())) {
    SetActive(Object().Find(kShortOfCoins), true);
    SetLabel(Object(), "CurrentCoins", fmt::format("Current Coins : {}", store.GetCoins()));
    SetLabel(Object(), "UpgradeCost", fmt::format("Upgrade Cost  : {}", cost));
    return;
  }
  store.AddCoins(-cost);
  ShowStars();
  if (Ladder()->CanShowUpgradeScreen()) return;
  button.SetInteractable(false);
  SetLabel(Object(), "Later", "NEXT");
}

void PlayerUpgradeUI::ShowStars() const {
  const int level = Ladder() ? Ladder()->currentUpgradedLevel : 0;
  const bool isOffered = Ladder() && Ladder()->CanShowUpgradeScreen();
  SetActive(Object().Find("Price"), isOffered);
  if (isOffered) SetLabel(Object(), "PriceTxt", std::to_string(Ladder()->GetCurrentUpgradeCost()));
  for (int star = 1; star <= StoryPlayerUpgrade::kTopLevel; ++star)
    if (const SceneObject* socket = Object().Find(fmt::format("Star{}", star)))
      SetActive(socket->Child(0), level >= star);
}

}  // namespace taviq
