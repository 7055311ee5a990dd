#pragma once

#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "modes/challenges/challenge.h"
#include "modes/story/story_player_upgrade.h"

namespace taviq {

/// The star's career, one challenge a chapter, played strictly in order.
class StoryModeManager : public SingleTon<StoryModeManager> {
 public:
  /// The next chapter to play; the number of chapters once all are won.
  int StoryModeCurrentIndex() const;
  /// Stores the index together with the number of chapters that it counts.
  void SetStoryModeCurrentIndex(int index);

  /// Loads the match of the next chapter, or of the last one when all are won.
  void StartStoryMode(bool isInGame);
  /// Plays the chapter with that id without touching the story's progress.
  void StartStoryModeAsContestChallenge(int chapterId);

  // The sides of the chapter that StartStoryMode() would play.
  StoryModeNations GetOpponentNationBeforeStoryModeStart();
  StoryModeNations GetPlayerNationBeforeStoryModeStart();
  /// Whether the player bats in the chapter at `index`.
  bool GetChallengeType(int index) const;

  std::vector<Challenge> storyModeChallenges;
  Challenge* currentStoryChallenge = nullptr;
  std::optional<StoryPlayerUpgrade> playerUpgradeData;  ///< in the Pendro edition only

 private:
  void OnCreate() override;
  void OnFrame() override;

  Challenge* NextChapter();
  /// Moves an index stored against fewer chapters past those added before it since.
  void UpdateStoredIndex() const;
};

}  // namespace taviq
