#pragma once

#include <optional>
#include <vector>

namespace taviq {

/// The dominator and premier-league challenges that have been won. Every list is newest first.
class CustomChallengeSaveSystem {
 public:
  enum class Mode { none, Dominator, Zorl };

  static CustomChallengeSaveSystem* Instance();

  /// Loads all three lists.
  void LoadDominatorMode();
  /// Records an unlocked category, a won challenge of that mode, or both; each only once.
  void SaveDominatorMode(std::optional<int> category, std::optional<int> challengeId, Mode mode);

  /// The newest league challenge that has been announced to the player, or -1.
  int GetZorlLatestChallengeID() const;
  bool HasZorlLatestChallengeID() const;
  void SetZorlLatestChallengeID(int id);

  std::vector<int> unlockedCategory;
  std::vector<int> dominatedChallenge;
  std::vector<int> zorlChallenges;
};

}  // namespace taviq
