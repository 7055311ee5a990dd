/*
 * Shows one bike as locked or unlocked, from a stored setting that the bikes share. The item's
 * name gives the index, and OnStart must find it first because price, lock and stats are looked up
 * by it.
 */
#include "minigames/drag_race_bike_lock.h"

#include "data/save_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/game_consts.h"
#include "minigames/drag_race_bikes_menu.h"
#include "minigames/drag_race_rules.h"

namespace taviq {

void BikeLock::OnStart() {
  _lockObj = Object().Child("Lock");
  _index = drag_race::IndexOf(Object().name);
  _bikesMenu = Object().GetInParents<BikesMenu>();
  GetIndex();
  GetUnlockStatus();
  GetBikeStats();
}

void BikeLock::SetUnlocked(bool unlocked) {
  _isUnlocked = unlocked;
  SetActive(_lockObj, !unlocked);
}

void BikeLock::GetUnlockStatus() {
  if (!SaveManager::HasKey(Prefs::kBikesUnlocked))
    SaveManager::SetString(Prefs::kBikesUnlocked, drag_race::kFirstUnlocks);
  const auto flags = drag_race::UnlockedFlags(SaveManager::GetString(Prefs::kBikesUnlocked));
  // An index outside the list, such as the initial -1, counts as locked.
  SetUnlocked(_index >= 0 && _index < drag_race::kBikes && flags[_index]);
}

void BikeLock::Unlock() {
  // Read afresh, so that bikes unlocked since OnStart are not overwritten from an older copy.
  const std::string stored = SaveManager::GetString(Prefs::kBikesUnlocked, drag_race::kFirstUnlocks);
  SetUnlocked(true);
  SaveManager::SetString(Prefs::kBikesUnlocked, drag_race::WithUnlocked(stored, _index));
}

void BikeLock::GetBikeStats() {
  bikeStats = _index >= 0 && _index < drag_race::kBikes ? drag_race::Bikes()[_index].stats : Vec3(0);
}

void BikeLock::GetIndex() { price = drag_race::PriceOf(_index); }

}  // namespace taviq
