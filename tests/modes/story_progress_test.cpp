#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

/// Each call is one run of the game on the store in `folder`, which outlives it.
class StoryProgressTest : public testing::Test {
 protected:
  ~StoryProgressTest() override { std::filesystem::remove_all(folder); }

  /// Runs `before` on the store as it was left, and then `play` on the career it loads.
  void Launch(const std::function<void(StoryModeManager&)>& play, const std::function<void()>& before = {}) {
    Engine engine{{.dataFolder = folder}};
    scenes::Register("Loading", [] {});
    if (before) before();
    play(*StoryModeManager::Instance());
  }

  /// What the career would play now.
  static std::string NextChapter(StoryModeManager& story) {
    story.StartStoryMode(false);
    return story.currentStoryChallenge ? story.currentStoryChallenge->storyTitle : "nothing";
  }

  const std::string folder = testing::TempDir() + "taviq-story-" + std::to_string(getpid());
};

TEST_F(StoryProgressTest, ACareerSavedBeforeTheKeepingChapterResumesOnTheSameMatch) {
  // Before the keeping chapter came in as the sixth, the sixth was "Twelve Balls" and the last of 26 "The Far Bank".
  const struct {
    int wonBefore;
    int wonNow;
    const char* next;
  } saves[] = {
      {0, 0, "The Ferryman's Son"},  // started, nothing won
      {4, 4, "The Touring Side"},
      {5, 5, "Gloves for a Day"},  // about to play "Twelve Balls": the new chapter comes first, as for a new player
      {6, 7, "Fourteen for Four"},
      {13, 14, "Into the Wind"},
      {26, 27, "The Far Bank"},  // the career is finished, and its last chapter is played again
  };
  for (const auto& save : saves) {
    SCOPED_TRACE(save.wonBefore);
    std::filesystem::remove_all(folder);
    const auto oldSave = [&] { prefs::SetInt("S@Index", save.wonBefore); };
    for (int run = 1; run <= 2; ++run) {  // and the second run leaves it where the first put it
      Launch(
          [&](StoryModeManager& story) {
            EXPECT_EQ(story.StoryModeCurrentIndex(), save.wonNow) << "in run " << run;
            EXPECT_EQ(NextChapter(story), save.next) << "in run " << run;
          },
          run == 1 ? oldSave : std::function<void()>{});
    }
  }
}

TEST_F(StoryProgressTest, ACareerBegunWithTheKeepingChapterIsNeverMoved) {
  Launch([](StoryModeManager& story) {
    EXPECT_EQ(story.StoryModeCurrentIndex(), 0);
    EXPECT_EQ(NextChapter(story), "The Ferryman's Son");
  });
  for (const auto& [won, next] : {std::pair{6, "Twelve Balls"}, {13, "Cold Hands"}, {27, "The Far Bank"}}) {
    Launch([won](StoryModeManager& story) { story.SetStoryModeCurrentIndex(won); });
    Launch([&](StoryModeManager& story) {
      EXPECT_EQ(story.StoryModeCurrentIndex(), won);
      EXPECT_EQ(NextChapter(story), next);
    });
  }
}

}  // namespace
}  // namespace taviq
