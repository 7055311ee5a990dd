#pragma once

#include <vector>

#include "engine/core/ordered_map.h"

namespace taviq {

/// The stars won in classic challenges and how far their list is unlocked, stored as "4,1_3@2_1@".
class ChallengeSaveSystem {
 public:
  static ChallengeSaveSystem* Instance();
  ChallengeSaveSystem() { Load(); }

  /// Stars are only ever raised. A first win beyond the third challenge unlocks one more.
  void SaveChallenge(int id, int stars);
  int GetStarsAchievedByChallengeId(int id) const;
  bool IsChallengeCompleted(int id) const { return GetStarsAchievedByChallengeId(id) != 0; }
  std::vector<int> GetSavedChallengeIDS() const;
  /// The list position of the last playable challenge.
  int GetRecentUnlockedChallenge() const;
  void UnlockNextChallenge(int id);

  void Load();
  void Save() const;

  int lastUnlockedChallengeIndex = 0;  ///< 0 until something has been unlocked

 private:
  OrderedMap<int, int> starsById;  ///< in the order of the first wins
};

}  // namespace taviq
