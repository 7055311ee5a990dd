/*
 * Presents what a player can pay with, on the revive window and on the button that skips an
 * innings or earns a chance. The window reads prices, coins, revives and video availability as it
 * is enabled, so a later change shows only when it is enabled again. The button is told its state
 * from outside and derives its text, icon and pressability from it.
 */
#include "hud/panels/offer_panels.h"

#include <fmt/format.h>

#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/ui/image.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr const char* kReviveExplainedKey = "REVIVEMSG@11";

std::string OfferText(SkipInningsButton::ButtonState state) {
  const bool isChance = IsMode(GameMode::HitSixer);
  std::string offer = isChance ? "Earn chance" : Locale::kSkipInnings;
  switch (state) {
    case SkipInningsButton::ButtonState::Coins:
      // The price comes from the HUD, which must exist before the button is set to Coins.
      return fmt::format("{} \n{} {}", offer, HUD::Instance()->skipInningsCoinsCost, Locale::kCoins);
    case SkipInningsButton::ButtonState::NotAvailable:
      return offer + (isChance ? " \n" : " \n ") + Locale::kNotAvailble;
    case SkipInningsButton::ButtonState::VideoAd:
      // A video has no price, so the offer stands alone.
      break;
  }
  return offer;
}

}  // namespace

void SaveWicket::OnEnable() {
  const StoreManager& store = *StoreManager::Instance();
  const int price = store.GetCoinsRequiredToRevive();
  WriteText(this, "CoinsRequired", std::to_string(price));
  WriteText(this, "revcnt", std::to_string(store.GetRevivesCount()));
  SetPressable(Child(this, "UseRevive"), store.GetRevivesCount() > 0);
  for (const char* button : {"ReviveByCoins", "DominatorReviveByCoins"}) {
    SetPressable(Child(this, button), store.HasEnoughCoins(price));
  }
  const bool hasVideo = AdManager::Instance()->IsVideoAdAvailable();
  for (const char* button : {"RevivieByVideo", "DominatorReviveByVideo"}) SetPressable(Child(this, button), hasVideo);

  if (SceneObject* explanation = Child(this, "InitialMsg")) {
    // The flag is saved as soon as the message shows, so the second opening already hides it. A
    // window without the message leaves the flag alone.
    explanation->SetActive(!SaveManager::GetBool(kReviveExplainedKey));
    SaveManager::SetBool(kReviveExplainedKey, true);
  }
}

void SkipInningsButton::SetButtonState(ButtonState state) {
  currentState = state;
  WriteText(&Object(), OfferText(state));
  SetPressable(&Object(), state != ButtonState::NotAvailable);
  // An unavailable offer keeps the icon that it had.
  if (auto* icon = ChildWith<ui::Image>(this, "typeImage"); icon && state != ButtonState::NotAvailable) {
    icon->texture = state == ButtonState::VideoAd ? videoSprite : coinsSprite;
  }
}

}  // namespace taviq
