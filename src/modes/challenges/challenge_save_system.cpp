/*
 * Keeps the best star count per challenge id, together with the unlock position, in one stored
 * string that is read on construction and written back after a win. SaveChallenge() lets
 * UnlockNextChallenge() act first, then raises the stars and saves. UnlockNextChallenge() changes
 * only memory, so a direct caller needs Save() to keep the step.
 */
#include "modes/challenges/challenge_save_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

constexpr const char* kStatsListKey = "Ch@llengeInf0List";
/// The list is open up to this position from the start.
constexpr int kLastFreePosition = 3;
constexpr int kMostStars = 3;

}  // namespace

ChallengeSaveSystem* ChallengeSaveSystem::Instance() {
  static ChallengeSaveSystem instance;
  return &instance;
}

void ChallengeSaveSystem::SaveChallenge(int id, int stars) {
  // Has to run before the stars are written: an id already in `starsById` counts as a repeated win
  // and unlocks nothing.
  UnlockNextChallenge(id);
  starsById[id] = std::max(GetStarsAchievedByChallengeId(id), stars);
  Save();
}

void ChallengeSaveSystem::UnlockNextChallenge(int id) {
  if (id <= kLastFreePosition || starsById.Contains(id)) return;
  // From 0, a first win of challenge 4 sets 4, and a first win of challenge 6 after it gives 5,
  // not 6.
  lastUnlockedChallengeIndex = lastUnlockedChallengeIndex == 0 ? id : lastUnlockedChallengeIndex + 1;
}

int ChallengeSaveSystem::GetStarsAchievedByChallengeId(int id) const {
  const int* stars = starsById.Find(id);
  return stars ? *stars : 0;
}

std::vector<int> ChallengeSaveSystem::GetSavedChallengeIDS() const {
  std::vector<int> ids;
  for (const auto& [id, stars] : starsById) ids.push_back(id);
  return ids;
}

int ChallengeSaveSystem::GetRecentUnlockedChallenge() const {
  return std::max(lastUnlockedChallengeIndex, kLastFreePosition);
}

void ChallengeSaveSystem::Load() {
  std::vector<std::string> halves = Split(SaveManager::GetString(kStatsListKey), ',');
  // Keeps both indexes below valid when nothing is stored yet.
  halves.resize(2);
  lastUnlockedChallengeIndex = ParseAmount(halves[0]);
  starsById.Clear();
  // An entry with fewer than two numbers is skipped, and "1_9" loads as 3 stars for challenge 1.
  for (const std::string& entry : Split(halves[1], '@'))
    if (const std::vector<int> pair = ParseIds(entry); pair.size() >= 2)
      starsById[pair[0]] = std::clamp(pair[1], 0, kMostStars);
}

void ChallengeSaveSystem::Save() const {
  std::string text = fmt::format("{},", lastUnlockedChallengeIndex);
  for (const auto& [id, stars] : starsById) text += fmt::format("{}_{}@", id, stars);
  SaveManager::SetString(kStatsListKey, text);
}

}  // namespace taviq
