/*
 * Stores unlocked categories and won dominator and league challenges as id lists in the save data.
 * SaveDominatorMode() updates the stored texts and then reloads all three public vectors from
 * them, so those stay empty until a first load or save. The id of the latest announced league
 * challenge bypasses the vectors and goes straight to and from its own key.
 */
#include "modes/challenges/custom_challenge_save_system.h"

#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

constexpr const char* kCategoriesKey = "D0min@t0rC@t3g0ryList";
constexpr const char* kDominatedKey = "D0min@t0rCh@ll3ng3sList";
constexpr const char* kLeagueKey = "ZorlCh@ll3ng3sList";
constexpr const char* kLatestLeagueIdKey = "ZorlCh@ll3ng3ID";

std::vector<int> StoredIds(const char* key) { return ParseIds(SaveManager::GetString(key)); }

void StoreNewest(const char* key, int id, const char* ending) {
  std::vector<int> ids = StoredIds(key);
  // A known id keeps its place and nothing is written, so a repeated win does not move to the
  // front.
  if (Includes(ids, id)) return;
  ids.insert(ids.begin(), id);
  // With 7 stored and 9 added, the text becomes "9_7" followed by `ending`.
  SaveManager::SetString(key, Join(ids, "_") + ending);
}

}  // namespace

CustomChallengeSaveSystem* CustomChallengeSaveSystem::Instance() {
  static CustomChallengeSaveSystem instance;
  return &instance;
}

void CustomChallengeSaveSystem::LoadDominatorMode() {
  unlockedCategory = StoredIds(kCategoriesKey);
  dominatedChallenge = StoredIds(kDominatedKey);
  zorlChallenges = StoredIds(kLeagueKey);
}

void CustomChallengeSaveSystem::SaveDominatorMode(std::optional<int> category, std::optional<int> challengeId,
                                                  Mode mode) {
  // Under this mode even a given category is not stored.
  if (mode == Mode::none) return;
  if (category) StoreNewest(kCategoriesKey, *category, "");
  if (challengeId) StoreNewest(mode == Mode::Dominator ? kDominatedKey : kLeagueKey, *challengeId, "_");
  LoadDominatorMode();
}

int CustomChallengeSaveSystem::GetZorlLatestChallengeID() const { return SaveManager::GetInt(kLatestLeagueIdKey, -1); }

bool CustomChallengeSaveSystem::HasZorlLatestChallengeID() const { return SaveManager::HasKey(kLatestLeagueIdKey); }

void CustomChallengeSaveSystem::SetZorlLatestChallengeID(int id) { SaveManager::SetInt(kLatestLeagueIdKey, id); }

}  // namespace taviq
