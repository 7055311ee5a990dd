/*
 * Connects carousels and buttons to the catalogue and the player's belongings. StockCarousel sets
 * how many tiles a carousel gets, FillTiles then binds them to item ids, and CentreOnEquipped
 * compares those ids, so the three belong in that order.
 */
#include "data/store/item_controls.h"

#include "data/store/shopping.h"
#include "data/store/store_item_id.h"
#include "data/store_manager.h"
#include "engine/core/log.h"
#include "framework/locale.h"
#include "framework/ui/ui_util.h"
#include "framework/widgets/circular_scroll.h"
#include "services/ad_manager.h"

namespace taviq {

void StockCarousel(CircularScroll& carousel, SceneObject& tile, StoreITemType type) {
  carousel.itemPrefabs.assign(shopping::ItemsOfType(type).size(), &tile);
}

void FillTiles(const CircularScroll& carousel, StoreITemType type) {
  const std::vector<int> ids = shopping::ItemsOfType(type);
  const auto& tiles = carousel.IntialOrder();
  // The shorter list sets the limit, so a carousel without tiles is left alone. With 5 ids and 3
  // tiles, the first 3 ids are shown.
  for (size_t index = 0; index < std::min(ids.size(), tiles.size()); ++index)
    tiles[index]->Object().GetOrAdd<StoreItemID>().Init(type, ids[index]);
}

void CentreOnEquipped(CircularScroll& carousel) {
  for (CircularItem* item : carousel.IntialOrder()) {
    const auto* tile = item->Object().Get<StoreItemID>();
    // Stops at the first match; if no tile holds an equipped item, the carousel stays where it is.
    if (tile && shopping::IsEquipped(tile->itemID)) return carousel.CentreOn(*item);
  }
}

void ShowEquipButton(ui::Button* button, int id) {
  const bool isEquipped = shopping::IsEquipped(id);
  UIUtil::ChangeButtonText(button, isEquipped ? Locale::kEquipped : Locale::kEquip);
  UIUtil::SetInteractability(button, !isEquipped && shopping::IsUsable(id));
}

void LendForVideo(const Component& owner, int id, std::function<void()> onLent) {
  AdManager::Instance()->ShowVideoAd(&owner, [id, onLent = std::move(onLent)](bool isWatched) {
    log::Debug("OnWatching Video Completed : {}", isWatched);
    if (!isWatched) return;
    // Lent before the callback runs, so that buttons redrawn by it find the item usable.
    StoreManager::Instance()->UnlockItemForOnce(id);
    onLent();
  });
}

}  // namespace taviq
