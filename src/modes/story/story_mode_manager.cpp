#include "modes/story/story_mode_manager.h"

#include <utility>

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/storage/files.h"
#include "framework/game_consts.h"
#include "framework/game_mode.h"
#include "modes/challenges/challenge_launch.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

/// A chapter put into the story between two others, at `index`, when it had `chaptersBefore` chapters.
struct AddedChapter {
  int chaptersBefore;
  int index;
};

/// Oldest first: "Gloves for a Day", the keeping chapter after the fifth.
constexpr AddedChapter kAddedChapters[] = {{26, 5}};
/// Saves that do not say how many chapters their index counts come from before the first of kAddedChapters.
constexpr int kChaptersOfOldSaves = 26;

}  // namespace

void StoryModeManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  const Json chapters = Json::Parse(resources::Text("JSONData/StoryChallenges").value_or(""));
  storyModeChallenges = ReadChallengeList(chapters, ChallengeKind::Story);
  if (storyModeChallenges.empty()) log::Error("The story's chapters cannot be read");
  UpdateStoredIndex();
  if (Edition() == GameType::Pendro) playerUpgradeData.emplace();
}

void StoryModeManager::OnFrame() {
  if (currentStoryChallenge && IsMode(GameMode::Story)) currentStoryChallenge->UpdateProgress();
}

int StoryModeManager::StoryModeCurrentIndex() const {
  return std::max(SaveManager::GetInt(Prefs::kStoryModeCurrentIndex), 0);
}

void StoryModeManager::SetStoryModeCurrentIndex(int index) {
  SaveManager::SetInt(Prefs::kStoryModeCurrentIndex, index);
  if (!storyModeChallenges.empty()) SaveManager::SetInt(Prefs::kStoryModeChapterCount, Count(storyModeChallenges));
}

void StoryModeManager::UpdateStoredIndex() const {
  if (storyModeChallenges.empty()) return;  // Nothing is known to count against.
  const int counted = SaveManager::GetInt(Prefs::kStoryModeChapterCount, kChaptersOfOldSaves);
  const int stored = SaveManager::GetInt(Prefs::kStoryModeCurrentIndex);
  int index = stored;
  // A player who had won the chapter that an added one now precedes finds the added one behind him, open though
  // never played; one who was about to play that chapter plays the added one first, as a new player does.
  for (const AddedChapter& added : kAddedChapters)
    if (added.chaptersBefore >= counted && index > added.index) ++index;
  if (index != stored) SaveManager::SetInt(Prefs::kStoryModeCurrentIndex, index);
  SaveManager::SetInt(Prefs::kStoryModeChapterCount, Count(storyModeChallenges));
}

Challenge* StoryModeManager::NextChapter() { return NextToPlay(storyModeChallenges, StoryModeCurrentIndex()); }

void StoryModeManager::StartStoryMode(bool isInGame) {
  Challenge* chapter = NextChapter();
  if (!chapter) return;
  const Challenge* previous = std::exchange(currentStoryChallenge, chapter);
  SetUpChallengeMatch(GameMode::Story, *chapter);
  LoadChallengeScene(*chapter, isInGame ? previous : nullptr);
}

void StoryModeManager::StartStoryModeAsContestChallenge(int chapterId) {
  const auto chapter = std::ranges::find(storyModeChallenges, chapterId, &Challenge::challengeID);
  if (chapterId <= 0 || chapter == storyModeChallenges.end() || chapter->challengeType == ChallengeType::Keeping)
    return log::Warn("Unable to start story mode as a contest challenge");
  currentStoryChallenge = &*chapter;
  SetUpChallengeMatch(GameMode::Story, *chapter);
  LoadChallengeScene(*chapter);
}

StoryModeNations StoryModeManager::GetOpponentNationBeforeStoryModeStart() {
  const Challenge* chapter = NextChapter();
  return chapter ? chapter->opponentNation : StoryModeNations::None;
}

StoryModeNations StoryModeManager::GetPlayerNationBeforeStoryModeStart() {
  const Challenge* chapter = NextChapter();
  return chapter ? chapter->playerNation : StoryModeNations::None;
}

bool StoryModeManager::GetChallengeType(int index) const {
  return HasIndex(storyModeChallenges, index) && storyModeChallenges[index].IsBattingChallenge();
}

}  // namespace taviq
