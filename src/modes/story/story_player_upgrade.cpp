/*
 * Sells rating levels off a short price list and keeps the level reached in the save data. Every
 * query looks up the rung above the current level, and a missing rung means the top.
 */
#include "modes/story/story_player_upgrade.h"

#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "framework/game_consts.h"

namespace taviq {
namespace {

struct Rung {
  int fromStoryIndex;
  int coins;
};

/// From level 1 to 2, and from 2 to 3.
constexpr Rung kRungs[] = {{5, 1500}, {10, 3000}};

// Level 1 finds rung 0 and level 2 rung 1; level 3 finds null.
const Rung* RungAbove(int level) { return HasIndex(kRungs, level - 1) ? &kRungs[level - 1] : nullptr; }

}  // namespace

StoryPlayerUpgrade::StoryPlayerUpgrade() {
  const int stored = SaveManager::GetInt(Prefs::kStoryModePlayerCurrentUpgrade);
  // A stored number off the ladder is ignored, which leaves level 1.
  if (stored >= 1 && stored <= kTopLevel) currentUpgradedLevel = stored;
}

int StoryPlayerUpgrade::GetCurrentUpgradeCost() const {
  const Rung* rung = RungAbove(currentUpgradedLevel);
  return rung ? rung->coins : 0;
}

bool StoryPlayerUpgrade::CanShowUpgradeScreen() const {
  const Rung* rung = RungAbove(currentUpgradedLevel);
  return rung && SaveManager::GetInt(Prefs::kStoryModeCurrentIndex) >= rung->fromStoryIndex;
}

bool StoryPlayerUpgrade::UpgradePlayer(int coins) {
  const Rung* rung = RungAbove(currentUpgradedLevel);
  // Only coins count here; story progress is CanShowUpgradeScreen()'s part.
  if (!rung || coins < rung->coins) return false;
  SaveManager::SetInt(Prefs::kStoryModePlayerCurrentUpgrade, ++currentUpgradedLevel);
  return true;
}

}  // namespace taviq
