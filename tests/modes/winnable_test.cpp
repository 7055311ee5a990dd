// Plays every shipped challenge with the expert autoplayer until it is won. It is slow, and so runs only on
// request, after the challenges or the difficulty have been tuned:
//
//     for list in Classic Story Series Daily Dominator SuperSixes; do
//       build/modes_tests --gtest_also_run_disabled_tests --gtest_filter="*WinnableTest.$list"
//     done

#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/storage/files.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "server/content_library.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

// GoogleTest skips suites whose name starts with DISABLED_ unless told to run them. Each test
// walks one mode's challenge list and hands ExpectWinnable a callback that starts the match,
// because a lost try has to be started afresh.
class DISABLED_WinnableTest : public MatchTest {
 protected:
  // One win within this many tries is enough; losses before it do not fail the test.
  static constexpr int kTries = 8;

  /// `start` loads the challenge's match, as its menu does.
  void ExpectWinnable(const std::string& name, const std::function<void()>& start) {
    bool isWon = false;
    for (int attempt = 1; attempt <= kTries && !isWon; ++attempt) {
      // The callback runs again for every try, so whatever a match needs set beforehand belongs
      // inside it.
      start();
      AwaitStadium();
      // The seed rises with every try and is not reset between challenges. If the first challenge
      // is won on its third try, it used seeds 1, 2 and 3, and the next one starts with 4. No two
      // tries in a test share a seed.
      Autoplay player(game, Skill::expert, ++seed);
      // A match that cannot be played to its end fails the test even if a later try wins, but the
      // loop goes on, so one run reports on all challenges.
      EXPECT_TRUE(player.Play()) << name << ": " << game.Failure();
      isWon = Autoplay::Result() == "won";
    }
    EXPECT_TRUE(isWon) << name;
  }

  // GoogleTest builds a new fixture for each test, so each mode starts again from seed 1 and gives
  // the same seeds whether run alone or with the others.
  uint64_t seed = 0;
};

TEST_F(DISABLED_WinnableTest, Classic) {
  ChallengeManager& classic = *ChallengeManager::Instance();
  // The list may not be filled until the manager reports itself initialized; looping earlier could
  // pass without playing anything.
  ASSERT_TRUE(game.Until([&] { return classic.isInitialized; }));
  // Taken by reference because the manager is given this element's address; a copy would be gone
  // after the iteration.
  for (Challenge& challenge : classic.challenges) {
    ExpectWinnable(challenge.name, [&] {
      classic.currentChallenge = &challenge;
      Game().gameMode = GameMode::Challenge;
      // The mode and the overs are set before the level loads, so that the match starts with this
      // challenge's values.
      Game().numberOfOvers = challenge.primaryConditions.oversLimit;
      Game().LoadLevel(Game().GetRandomStadium());
    });
  }
}

TEST_F(DISABLED_WinnableTest, Story) {
  StoryModeManager& story = *StoryModeManager::Instance();
  for (const Challenge& chapter : story.storyModeChallenges) {
    // Challenge ids count from 1 and the index from 0, so id 1 selects index 0.
    story.SetStoryModeCurrentIndex(chapter.challengeID - 1);
    ExpectWinnable(chapter.name, [&] { story.StartStoryMode(false); });
  }
}

TEST_F(DISABLED_WinnableTest, Series) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  for (const SeriesName name : EnumValues<SeriesName>()) {
    // The series is chosen before the index, which counts within that series.
    series.SetSeriesMode(name);
    for (const Challenge& challenge : series.GetSeriesChallengeList(name)) {
      series.SetSeriesModeCurrentIndex(challenge.challengeID - 1);
      ExpectWinnable(EnumName(name) + " " + challenge.name, [&] { series.StartSeriesMode(false); });
    }
  }
}

TEST_F(DISABLED_WinnableTest, Daily) {
  DailyTaskManager& daily = *DailyTaskManager::Instance();
  const server::ContentLibrary served({resources::Folders().front() + "/server"});
  // Fills the manager from the content folder that the server would serve, without a running
  // server.
  daily.ReadTextIntoJSon(*served.Fetch("/taviq/DailyChallenge.json", 0).value().body);
  for (const std::string& series : daily.GetSeriesList())
    for (Challenge* task : daily.GetChallengesBySeries(series))
      ExpectWinnable(task->name, [&] { daily.StartDailyChallenge(task, false); });
}

TEST_F(DISABLED_WinnableTest, Dominator) {
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  for (Challenge& challenge : dominator.dominatorChallengeList)
    ExpectWinnable(challenge.name, [&] { dominator.StartDominatorMode(&challenge); });
}

TEST_F(DISABLED_WinnableTest, SuperSixes) {
  SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
  for (const SuperSixesChallenge& challenge : sixes.superSixesChallenges) {
    sixes.SetCurrentChallengeindex(challenge.challengeID - 1);
    ExpectWinnable(challenge.storyTitle, [&] {
      // Equips the recommended bat on every try, since the challenge is meant to be judged with
      // it.
      StoreManager::Instance()->equippedBatId = challenge.recommendedBatID;
      Game().numberOfOvers = 100;
      sixes.StartSuperSixesMode();
    });
  }
}

}  // namespace
}  // namespace taviq
