#pragma once

namespace taviq {

/// The ladder on which the Pendro edition's story sells the star two better ratings.
class StoryPlayerUpgrade {
 public:
  static constexpr int kTopLevel = 3;

  /// Reads the stored level.
  StoryPlayerUpgrade();

  /// Coins for the next level; 0 at the top.
  int GetCurrentUpgradeCost() const;
  /// Whether the story has come far enough for a level that the star lacks.
  bool CanShowUpgradeScreen() const;
  /// Goes up one level and stores it, if `coins` cover the cost. The caller takes the coins.
  bool UpgradePlayer(int coins);

  int currentUpgradedLevel = 1;  ///< 1 to kTopLevel
};

}  // namespace taviq
