/*
 * Keeps the player's balances, owned ids and equipped items on top of SaveManager. Balances and id
 * lists are read from there on each query, with starting amounts in place of some keys not yet
 * written. The equipped pair, the one-match loans and the new-item marks are held in memory.
 * Creation settles the coins left unclaimed by the last run, and the start then restores the
 * equipped bat and ball.
 */
#include "data/store_manager.h"

#include "data/data_manager.h"
#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/startup/bundle_version_info.h"

namespace taviq {
namespace {

// What a fresh installation holds.
constexpr int kStartingCoins = 500;
constexpr int kStartingRevives = 3;
constexpr int kStartingPowerShots = 5;

constexpr int kReviveCoins = 200;
/// Far more than all the results of one run can award.
constexpr int kMostUnclaimedCoins = 1'000'000;
constexpr int kFirstNewItem = 10;
constexpr int kLastNewItem = 22;

/// The ids stored under `key` followed by `added`, each once.
std::vector<int> StoredIds(const char* key, const std::vector<int>& added = {}) {
  // Keeps the order of first appearance: 3 and 5 stored, with 5 and 7 added, give 3, 5, 7.
  std::vector<int> ids;
  for (const std::vector<int>& list : {ParseIds(SaveManager::GetString(key)), added})
    for (const int id : list)
      if (!Includes(ids, id)) ids.push_back(id);
  return ids;
}

// Rewrites the whole list, in the form "3_5_7". Adding an id that is already there leaves the list
// as it was.
void AddStoredIds(const char* key, const std::vector<int>& added) {
  SaveManager::SetString(key, Join(StoredIds(key, added), "_"));
}

/// The players of every side that a custom team may pick from.
std::vector<const PlayerData*> PoolPlayers() {
  const DataManager& data = *DataManager::Instance();
  std::vector<int> ids;
  for (const std::vector<Nation>& teams : {data.GetAvailableTeams(), data.GetZorlTeams(), data.GetWexbarTeams()})
    for (const Nation team : teams)
      for (const int id : data.GetPlayerIDsInTeam(team, false)) ids.push_back(id);
  return data.GetPlayersData(ids);
}

}  // namespace

void StoreManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  // Both ends count, so ids 10 to 22 make thirteen new items.
  for (int id = kFirstNewItem; id <= kLastNewItem; ++id) newItemsID.push_back(id);
  // No result screen of this run can have awarded them yet.
  const int unclaimed = GetUnclaimedCoins();
  if (unclaimed < 0 || unclaimed > kMostUnclaimedCoins) {
    log::Warn("{} unclaimed coins cannot be a reward, and are dropped", unclaimed);
    // Adding the negated amount brings the stored sum to 0, which deletes the key.
    AddUnclaimedCoins(-unclaimed);
  } else if (unclaimed > 0) {
    log::Info("Paying the {} coins that were left unclaimed", unclaimed);
    ClaimCoins(unclaimed);
  }
}

void StoreManager::OnStart() { SetClassicItem(); }

// The starting coins count until the first write: a new player's AddCoins(50) stores 550.
int StoreManager::GetCoins() const { return SaveManager::GetInt(Prefs::kTotalCoins, kStartingCoins); }

void StoreManager::AddCoins(int count, bool /*isDoublerCheckRequired*/) {
  const int total = GetCoins() + count;
  // Raised before the write, so a listener must use the total it is handed; GetCoins still returns
  // the old one at this point.
  coinsChanged.Emit(total);
  SaveManager::SetInt(Prefs::kTotalCoins, total);
}

bool StoreManager::Spend(int coins) {
  if (!HasEnoughCoins(coins)) return false;
  AddCoins(-coins);
  return true;
}

int StoreManager::GetUnclaimedCoins() const { return SaveManager::GetInt(Prefs::kUnclaimedCoins); }

void StoreManager::AddUnclaimedCoins(int count) {
  const int unclaimed = GetUnclaimedCoins() + count;
  if (unclaimed == 0) return SaveManager::DeleteKey(Prefs::kUnclaimedCoins);
  SaveManager::SetInt(Prefs::kUnclaimedCoins, unclaimed);
}

// Both writes reach the disk in the same frame, so a crash leaves the coins in one place or the other.
void StoreManager::ClaimCoins(int count) {
  AddUnclaimedCoins(-count);
  AddCoins(count);
}

int StoreManager::GetRevivesCount() const { return SaveManager::GetInt(Prefs::kRevives, kStartingRevives); }
void StoreManager::AddRevives(int count) { SaveManager::SetInt(Prefs::kRevives, GetRevivesCount() + count); }
int StoreManager::GetCoinsRequiredToRevive() const { return kReviveCoins; }

int StoreManager::GetPowerShotsCount() const { return SaveManager::GetInt(Prefs::kPowerShots, kStartingPowerShots); }
void StoreManager::AddPowerShots(int count) { SaveManager::SetInt(Prefs::kPowerShots, GetPowerShotsCount() + count); }

int StoreManager::GetTelvaneCoins() const { return SaveManager::GetInt(Prefs::kTelvaneCoins); }
void StoreManager::AddTelvaneCoins(int count) { SaveManager::SetInt(Prefs::kTelvaneCoins, GetTelvaneCoins() + count); }

std::vector<int> StoreManager::PurchasedItemIDs() const { return StoredIds(Prefs::kPurchasedIds); }

bool StoreManager::IsAlreadyPurchased(int id, bool isComboPackCheck) const {
  return Includes(PurchasedItemIDs(), id) || (!isComboPackCheck && IsOfferPeriodItem(id));
}

void StoreManager::AddToPurchasedIDsList(int id) { AddStoredIds(Prefs::kPurchasedIds, {id}); }

// An offer goes by type, not by id: "ALLBATS" covers any bat and "ALLBALLS" any ball. An id
// missing from the catalogue is not on offer.
bool StoreManager::IsOfferPeriodItem(int id) const {
  const StoreData* item = DataManager::Instance()->GetStoreData(id);
  if (!item) return false;
  const std::vector<std::string>& offers = BundleVersionInfo::Instance()->offerPeriodItems;
  return (item->itemType == StoreITemType::BAT && Includes(offers, "ALLBATS")) ||
         (item->itemType == StoreITemType::BALL && Includes(offers, "ALLBALLS"));
}

int StoreManager::OwnedOrDefault(const char* key, int defaultId) const {
  const int stored = SaveManager::GetInt(key, defaultId);
  // Ownership includes a running offer. A bat equipped under "ALLBATS" but not bought is replaced
  // by the default, in storage too, at the first call after the offer ends.
  if (IsAlreadyPurchased(stored)) return stored;
  SaveManager::SetInt(key, defaultId);
  return defaultId;
}

void StoreManager::SetClassicItem() {
  equippedBallId = OwnedOrDefault(Prefs::kEquippedBallID, kDefaultBallID);
  equippedBatId = OwnedOrDefault(Prefs::kEquippedBatID, kDefaultBatID);
  // OwnedOrDefault returns the default id without checking that it is owned, so both defaults are
  // entered here. During an offer they may already count as owned, and a later call then enters
  // them.
  for (const int id : {kDefaultBallID, kDefaultBatID})
    if (!IsAlreadyPurchased(id)) AddToPurchasedIDsList(id);
}

void StoreManager::UnlockItemForOnce(int id) {
  // A second loan of the same item adds nothing.
  if (!IsItemUnlockedForcely(id)) unlockedItemsPerOneMatch.push_back(id);
}

bool StoreManager::IsItemUnlockedForcely(int id) const { return Includes(unlockedItemsPerOneMatch, id); }

void StoreManager::RemoveItemFromUnlockedItems(int id) { std::erase(unlockedItemsPerOneMatch, id); }

void StoreManager::ResetAllItemsUnlockedPerMatch() {
  unlockedItemsPerOneMatch.clear();
  // A lent item may still be equipped, so the stored pair, or the defaults, is put back once the
  // loans are gone.
  SetClassicItem();
}

std::vector<int> StoreManager::UnlockedPlayers() { return StoredIds(Prefs::kUnlockedPlayers); }

void StoreManager::UnlockPlayers(const std::vector<int>& ids) { AddStoredIds(Prefs::kUnlockedPlayers, ids); }

void StoreManager::UnlockAllPlayers() {
  std::vector<int> ids;
  for (const PlayerData* player : PoolPlayers()) ids.push_back(player->id);
  UnlockPlayers(ids);
}

void StoreManager::UnLockPlayerByRating(StarType grade) {
  std::vector<int> ids;
  // The star count must equal the grade; players with more stars are not included.
  for (const PlayerData* player : PoolPlayers())
    if (GameManager::Instance()->GetStarsByRating(player->RoleRating()) == ToInt(grade)) ids.push_back(player->id);
  UnlockPlayers(ids);
}

}  // namespace taviq
