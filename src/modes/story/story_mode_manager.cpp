#include "modes/story/story_mode_manager.h"

#include <utility>

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/game_consts.h"
#include "framework/game_mode.h"
#include "modes/challenges/challenge_launch.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {

void StoryModeManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  const Json chapters = Json::Parse(resources::Text("JSONData/StoryChallenges").value_or(""));
  storyModeChallenges = ReadChallengeList(chapters, ChallengeKind::Story);
  if (storyModeChallenges.empty()) log::Error("The story's chapters cannot be read");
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
