#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// What the player owns: coins, revives, power shots, bats, balls and custom-team players. Balances have no lower
/// bound, so whoever spends checks first.
class StoreManager : public SingleTon<StoreManager> {
 public:
  static constexpr int kDefaultBatID = 0;
  static constexpr int kDefaultBallID = 23;

  int GetCoins() const;
  /// A negative count spends. Rewards are never doubled, whatever the flag says.
  void AddCoins(int count, bool isDoublerCheckRequired = false);
  bool HasEnoughCoins(int count) const { return GetCoins() >= count; }
  /// False, taking nothing, when the player is short of coins.
  bool Spend(int coins);

  /// Coins that a result screen has awarded and the player has not claimed yet. They are stored, so that a crash
  /// before the claim loses none: a launch pays whatever the last run left unclaimed.
  int GetUnclaimedCoins() const;
  /// A negative count takes back what is no longer on offer.
  void AddUnclaimedCoins(int count);
  /// Moves that many of the unclaimed coins into the balance.
  void ClaimCoins(int count);

  int GetRevivesCount() const;
  void AddRevives(int count);
  int GetCoinsRequiredToRevive() const;

  int GetPowerShotsCount() const;
  void AddPowerShots(int count);
  bool IsPowerShotsAvailable() const { return GetPowerShotsCount() > 0; }

  /// The telecom partner's promotional coins, a balance of their own.
  int GetTelvaneCoins() const;
  void AddTelvaneCoins(int count);

  std::vector<int> PurchasedItemIDs() const;
  /// Owned, or free during an offer. With `isComboPackCheck`, which prices the packs, an offer does not count.
  bool IsAlreadyPurchased(int id, bool isComboPackCheck = false) const;
  void AddToPurchasedIDsList(int id);
  /// Equips the stored bat and ball, or the default ones in place of those that are not owned.
  void SetClassicItem();

  // Items lent for one match after a video. They are never stored.
  void UnlockItemForOnce(int id);
  bool IsItemUnlockedForcely(int id) const;
  void RemoveItemFromUnlockedItems(int id);
  void ResetAllItemsUnlockedPerMatch();

  // Players for the custom team. The list is read afresh and only ever grows.
  static std::vector<int> UnlockedPlayers();
  static void UnlockPlayers(const std::vector<int>& ids);
  void UnlockAllPlayers();
  void UnLockPlayerByRating(StarType grade);

  /// Raised with the new total, for the coin counter.
  Signal<int> coinsChanged;

  int equippedBatId = kDefaultBatID;
  int equippedBallId = kDefaultBallID;
  bool isItemsInfoLoaded = false;
  std::vector<int> newItemsID;  ///< marked as new on their tiles

 private:
  void OnCreate() override;
  void OnStart() override;

  bool IsOfferPeriodItem(int id) const;
  int OwnedOrDefault(const char* key, int defaultId) const;

  std::vector<int> unlockedItemsPerOneMatch;
};

}  // namespace taviq
