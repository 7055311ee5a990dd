/*
 * Keeps one level per player id, which starts from his stars and then moves with the runs of each
 * ball; an unknown id reads as 0.
 */
#include "delivery/batting/player_loft_manager.h"

namespace taviq {
namespace {

constexpr float kFullLevel = 10;
constexpr float kBoundariesOnlyAbove = 7;

}  // namespace

void PlayerLoftManager::AddNewPlayerLoftLevel(int playerId, int stars) {
  playerLoftLevelList.try_emplace(playerId, stars == 0 ? 2 : stars == 1 ? 3 : 5);
}

void PlayerLoftManager::AddToPlayerLoftLevel(int playerId, int runs) {
  const auto [entry, isNew] = playerLoftLevelList.try_emplace(playerId, 0);
  float& level = entry->second;
  level += GetMeterLevelToAddForScore(runs, level);
  if (!isNew) level = Clamp(level, 0, kFullLevel);
}

float PlayerLoftManager::GetLoftLevelForPlayerId(int playerId) const {
  const auto entry = playerLoftLevelList.find(playerId);
  return entry == playerLoftLevelList.end() ? 0 : entry->second;
}

// Up to level 7 any runs add their number; above it, one to three runs cost a level. At 8 a single
// gives 7, while a four gives 12, which the caller cuts to 10.
float PlayerLoftManager::GetMeterLevelToAddForScore(int runs, float level) {
  if (runs == kExtraBall) return 0;
  if (runs == 0 || (runs <= 3 && level > kBoundariesOnlyAbove)) return -1;
  return static_cast<float>(runs);
}

}  // namespace taviq
