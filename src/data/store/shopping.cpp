/*
 * Works out what items and packs cost and whether they can be used, and carries out buying and
 * equipping. It keeps no state: the catalogue comes from DataManager, while ownership, coins and
 * the equipped ids live in StoreManager. Packs are items too; once one is owned, UnpackOwnedPacks
 * hands over its contents, and what is owned no longer counts towards a pack's price.
 */
#include "data/store/shopping.h"

#include <numeric>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/game_consts.h"
#include "services/ad_manager.h"

namespace taviq::shopping {
namespace {

constexpr int kBundleDiscountPercent = 15;

StoreManager& Belongings() { return *StoreManager::Instance(); }

// An id that the catalogue lacks gives None, so it counts as neither bat, ball nor pack.
StoreITemType TypeOf(int id) {
  const StoreData* item = DataManager::Instance()->GetStoreData(id);
  return item ? item->itemType : StoreITemType::None;
}

std::vector<int> PricesOfLockedPlayers() {
  const DataManager& data = *DataManager::Instance();
  std::vector<int> ids;
  for (const Nation team : data.GetAvailableTeams(true))
    for (const int id : data.GetPlayerIDsInTeam(team, false)) ids.push_back(id);

  const std::vector<int> unlocked = StoreManager::UnlockedPlayers();
  std::vector<int> prices;
  for (const PlayerData* player : data.GetPlayersData(ids)) {
    // Players with any other condition add nothing to the price, even while they are locked.
    const bool isForSale = player->condition == PlayerCondition::VIDEO || player->condition == PlayerCondition::BUY;
    if (isForSale && !Includes(unlocked, player->id)) prices.push_back(player->amount);
  }
  return prices;
}

std::vector<int> PricesOfLockedItems(StoreITemType type) {
  std::vector<int> prices;
  for (const int id : ItemsOfType(type))
    if (!Belongings().IsAlreadyPurchased(id, true))
      prices.push_back(DataManager::Instance()->GetStoreData(id)->coinCost);
  return prices;
}

void OwnAll(StoreITemType type) {
  for (const int id : ItemsOfType(type)) Belongings().AddToPurchasedIDsList(id);
}

}  // namespace

std::vector<int> ItemsOfType(StoreITemType type) {
  std::vector<int> ids;
  // Ids are taken to run from 0 up to the item count; one beyond that would not be listed.
  for (int id = 0; id < DataManager::Instance()->StoreItemCount(); ++id)
    if (TypeOf(id) == type) ids.push_back(id);
  return ids;
}

int BundlePrice(const std::vector<int>& prices) {
  const int sum = std::accumulate(prices.begin(), prices.end(), 0);
  // Prices of 33 and 66 sum to 99: the discount is 1485 / 100, cut to 14, so the bundle costs 85.
  // A single price is charged in full, and no prices give 0.
  return prices.size() == 1 || sum < 1 ? sum : sum - sum * kBundleDiscountPercent / 100;
}

bool IsPackName(std::string_view name) {
  const std::string upper = ToUpper(name);
  return Contains(upper, "TITAN") || Contains(upper, "GOLDEN") || Contains(upper, "CUSTOM");
}

int GetPriceForPack(std::string_view name) {
  const std::string upper = ToUpper(name);
  if (Contains(upper, "CUSTOM")) return BundlePrice(PricesOfLockedPlayers());
  // A name without a pack word would be priced as the balls, so IsPackName has to be asked first.
  return BundlePrice(PricesOfLockedItems(Contains(upper, "TITAN") ? StoreITemType::BAT : StoreITemType::BALL));
}

bool Buy(int id, int price) {
  // Ownership is tested first, so Spend is not reached for an item that is already owned.
  if (Belongings().IsAlreadyPurchased(id) || !Belongings().Spend(price)) return false;
  Belongings().AddToPurchasedIDsList(id);
  // Without this, the contents of a pack just bought would wait for the next redraw of the store.
  UnpackOwnedPacks();
  return true;
}

void UnpackOwnedPacks() {
  if (Belongings().IsAlreadyPurchased(kTitanPack)) OwnAll(StoreITemType::BAT);
  if (Belongings().IsAlreadyPurchased(kGoldenPack)) OwnAll(StoreITemType::BALL);
  if (Belongings().IsAlreadyPurchased(kCustomPack)) Belongings().UnlockAllPlayers();
}

bool IsUsable(int id) { return Belongings().IsAlreadyPurchased(id) || Belongings().IsItemUnlockedForcely(id); }

bool IsEquipped(int id) { return id == Belongings().equippedBatId || id == Belongings().equippedBallId; }

bool IsOfferedForVideo(int id) {
  return TypeOf(id) != StoreITemType::PACKS && !IsUsable(id) && AdManager::Instance()->IsVideoAdAvailable();
}

void Equip(int id) {
  const bool isBat = TypeOf(id) == StoreITemType::BAT;
  if (!IsUsable(id) || (!isBat && TypeOf(id) != StoreITemType::BALL)) return;
  (isBat ? Belongings().equippedBatId : Belongings().equippedBallId) = id;
  // A lent item is equipped in memory alone, and the saved id stays that of the earlier choice.
  if (Belongings().IsAlreadyPurchased(id))
    SaveManager::SetInt(isBat ? Prefs::kEquippedBatID : Prefs::kEquippedBallID, id);
}

}  // namespace taviq::shopping
