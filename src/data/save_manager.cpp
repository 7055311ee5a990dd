/*
 * Passes typed reads and writes on to the preference store and keeps no state of its own. GetInt
 * alone alters what it reads, by limiting the range, and flags share the store's integers.
 */
#include "data/save_manager.h"

#include <algorithm>

#include "engine/storage/prefs.h"

namespace taviq {

void SaveManager::SetInt(const std::string& key, int val) { prefs::SetInt(key, val); }
int SaveManager::GetInt(const std::string& key, int defaultVal) {
  // Whatever the store holds, there is room to add to it.
  constexpr int kLargest = 1'000'000'000;
  // A stored 2,000,000,000 reads as 1,000,000,000, and adding another 1,000,000,000 still fits a
  // 32-bit int. The default passes through the same limits.
  return std::clamp(prefs::GetInt(key, defaultVal), -kLargest, kLargest);
}

void SaveManager::SetFloat(const std::string& key, float val) { prefs::SetFloat(key, val); }
float SaveManager::GetFloat(const std::string& key) { return prefs::GetFloat(key); }

void SaveManager::SetString(const std::string& key, const std::string& val) { prefs::SetString(key, val); }
std::string SaveManager::GetString(const std::string& key, const std::string& defaultVal) {
  return prefs::GetString(key, defaultVal);
}

void SaveManager::SetBool(const std::string& key, bool val) { prefs::SetInt(key, val ? 1 : 0); }
// Reads the store directly, without GetInt's limits, as all that counts is whether the value is
// zero.
bool SaveManager::GetBool(const std::string& key, int defaultVal) { return prefs::GetInt(key, defaultVal) != 0; }

bool SaveManager::HasKey(const std::string& key) { return prefs::Has(key); }
void SaveManager::DeleteKey(const std::string& key) { prefs::Delete(key); }
void SaveManager::ClearSaveData() { prefs::DeleteAll(); }

bool SaveManager::IsSaving() { return prefs::IsSaving(); }

}  // namespace taviq
