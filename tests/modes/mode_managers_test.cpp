/*
 * Checks the managers that choose a challenge and start a match for the story, series, dominator,
 * daily and classic modes. Most tests set a saved index or feed a document, start the mode, and
 * read the result from the shared GameManager and from SaveManager. The classic list is tested
 * through a local content server, to see whether the reply, the copy on disk or the built-in list
 * is used.
 */
#include <gmock/gmock.h>

#include "data/save_manager.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/downloads/content_links.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/challenges/challenge_reader.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/mode_fixture.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "server/content_server.h"

namespace taviq {
namespace {

using testing::ElementsAre;

class ModeManagersTest : public ModeTest {
 protected:
  // Starting a mode loads a scene, so an empty one is registered under the name it goes through.
  ModeManagersTest() {
    scenes::Register("Loading", [] {});
  }
};

TEST_F(ModeManagersTest, TheStoryPlaysItsNextChapterAndThenReplaysItsLast) {
  StoryModeManager& story = *StoryModeManager::Instance();
  // Chapter ids are one above the index: 0 gives 1 and 8 gives 9. A negative index falls back to
  // the first chapter, and 27 is past the end and gives chapter 27 again.
  for (const auto& [index, chapterId] : {std::pair{0, 1}, {-4, 1}, {8, 9}, {27, 27}}) {
    story.SetStoryModeCurrentIndex(index);
    story.StartStoryMode(false);
    EXPECT_EQ(story.currentStoryChallenge->challengeID, chapterId);
    EXPECT_EQ(game.teamA, Nation::India) << "whatever side the chapter names";
  }
  // The ground is changed by hand and the challenge started, so that the retry has both a scene to
  // keep and a status to clear.
  game.sceneToLoad = Scenes::InGameStadium_Beach;
  story.currentStoryChallenge->StartChallenge();
  story.StartStoryMode(true);
  EXPECT_EQ(game.sceneToLoad, Scenes::InGameStadium_Beach) << "a retry stays on its ground";
  EXPECT_EQ(story.currentStoryChallenge->challengeStatus, ChallengeStatus::None) << "and starts afresh";
}

TEST_F(ModeManagersTest, TheUpgradeLadderOpensWithTheStoryAndEndsAtTheTop) {
  // Stored before the ladder is built, which reads it then. 9 is no level of the ladder, so it
  // starts at 1.
  SaveManager::SetInt("S@PlayerUpgrade", 9);
  StoryPlayerUpgrade ladder;
  ASSERT_EQ(ladder.currentUpgradedLevel, 1);
  // The first step opens at story index 5 for 1500 coins, the second at 10 for 3000. One index or
  // one coin less must refuse it.
  for (const auto& [index, coins] : {std::pair{5, 1500}, {10, 3000}}) {
    SaveManager::SetInt("S@Index", index - 1);
    EXPECT_FALSE(ladder.CanShowUpgradeScreen());
    SaveManager::SetInt("S@Index", index);
    EXPECT_TRUE(ladder.CanShowUpgradeScreen());
    EXPECT_FALSE(ladder.UpgradePlayer(coins - 1));
    EXPECT_TRUE(ladder.UpgradePlayer(coins));
  }
  EXPECT_FALSE(ladder.CanShowUpgradeScreen());
  EXPECT_FALSE(ladder.UpgradePlayer(100000));
  // A newly built ladder finds level 3, so the upgrades were saved and not just held in memory.
  EXPECT_EQ(StoryPlayerUpgrade().currentUpgradedLevel, 3);
}

TEST_F(ModeManagersTest, EachSeriesKeepsItsOwnPlace) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.SetSeriesMode(SeriesName::IndVsNZ);
  series.SetSeriesModeCurrentIndex(2);
  series.StartSeriesMode(false);
  // Index 2 is the third challenge, whose id is 3.
  EXPECT_EQ(series.currentSeriesChallenges->challengeID, 3);
  EXPECT_EQ(game.teamB, Nation::NewZealand);
  EXPECT_EQ(SaveManager::GetInt("Se_IndVsNZ@Index"), 2);

  series.SetSeriesMode(SeriesName::ZorlChallenge);
  series.SetSeriesModeCurrentIndex(7);
  series.StartSeriesMode(false);
  EXPECT_EQ(game.teamA, Nation::ChennaiCyclones);
  EXPECT_EQ(series.currentSeriesChallenges->rewardItem, "450");
  // Each series saves under a key with its own name, so the key without a name must stay unused.
  EXPECT_FALSE(SaveManager::HasKey("Se@Index"));
}

TEST_F(ModeManagersTest, NothingStartsWithoutAChallenge) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  // Two of these have no list to play, and for the third the index 99 is past its end.
  for (const SeriesName name : {SeriesName::None, SeriesName::ContestTask, SeriesName::ZorlChallenge}) {
    series.SetSeriesMode(name);
    series.SetSeriesModeCurrentIndex(99);
    series.StartSeriesMode(false);
  }
  StoryModeManager::Instance()->StartStoryModeAsContestChallenge(99);
  DailyTaskManager::Instance()->StartNextChallenge(false);
  // The game mode must be untouched too, since changing it before finding a challenge would leave
  // the game half started.
  EXPECT_EQ(game.gameMode, GameMode::Exibition);
  EXPECT_FALSE(scenes::IsLoading());
}

TEST_F(ModeManagersTest, ADominatorChallengeConvertsItsSidesAndTakesTheChosenBatsman) {
  Challenge challenge = *ReadChallenge(Json::Parse(R"({"Team1": "Hillvale", "Team2": "Chennai", "OL": 7200, "W": 3})"),
                                       ChallengeKind::Dominator);
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  // The style is chosen before the start, because starting is what fills the batting order.
  dominator.battingStyle = DominatorModeManager::kLeftHandedBatsman;
  dominator.StartDominatorMode(&challenge);
  EXPECT_EQ(game.teamA, Nation::Australia);
  EXPECT_EQ(game.teamB, Nation::ChennaiCyclones);
  EXPECT_THAT(challenge.playerOrderList, ElementsAre(226));

  challenge.StartChallenge();
  // Set by hand to see what saving does to it: a false argument leaves the 3, a true one takes one
  // dot ball off.
  challenge.challengeProgressTracker.dotBalls = 3;
  dominator.SaveChallenge(false);
  EXPECT_EQ(challenge.challengeProgressTracker.dotBalls, 3);
  dominator.SaveChallenge(true);
  EXPECT_EQ(challenge.challengeProgressTracker.dotBalls, 2);
}

TEST_F(ModeManagersTest, DailyTasksAreGroupedAndOutliveABadDocument) {
  DailyTaskManager& daily = *DailyTaskManager::Instance();
  // Ids 4 and 5 are in series A although B stands between them. Both "No" and "false" are values
  // to read, and a task with no LOCKED member is locked.
  daily.ReadTextIntoJSon(R"([{"ID": 4, "Series": "A", "LOCKED": "No"}, {"ID": 5, "Series": "B", "LOCKED": "false"},
                             {"ID": 5, "Series": "A"}])");
  // An empty text, an empty list, a web page and an error object must all leave the tasks loaded
  // above in place.
  for (const char* bad : {"", "[]", "<html>", R"({"error": {}})"}) daily.ReadTextIntoJSon(bad);
  ASSERT_THAT(daily.GetSeriesList(), ElementsAre("A", "B"));
  const std::vector<Challenge*> tasks = daily.GetChallengesBySeries("A");
  EXPECT_FALSE(tasks[0]->locked);
  EXPECT_TRUE(tasks[1]->locked);

  daily.StartDailyChallenge(tasks[0], false);
  // Finishing the first task stores its id, and the next start moves on within the same series.
  daily.OnFinishChallenge();
  daily.StartNextChallenge(false);
  EXPECT_EQ(daily.currentTask, tasks[1]);

  daily.ReadTextIntoJSon(R"([{"ID": 6, "Series": "C"}])");
  // The task in play is no longer in the new document, yet it can be won. Winning it twice stores
  // 5 once, after the 4.
  for (int win = 0; win < 2; ++win) daily.OnFinishChallenge();
  EXPECT_EQ(SaveManager::GetString("D@ilyCh@llenge5List"), "4_5") << "the task in play survives a new document";
}

// The served reply, the copy on disk and the built-in list have different first ids, so the
// returned id tells which one was used.
class ClassicListTest : public ModeTest {
 protected:
  /// Launches with this answer from the server, and gives the id of the list's first challenge.
  int FirstIdAfterLaunch(std::string_view served) {
    files::Write("served/taviq/Challenges.json", served);
    ContentServer server({files::DataFolder() + "/served"});
    server.Start("127.0.0.1");
    // The port is known once the server runs, and the address has to be mapped before the manager
    // is first asked for, or its request would go to the real origin.
    http::MapOrigin(kContentOrigin, fmt::format("http://127.0.0.1:{}", server.Port()));
    ChallengeManager& manager = *ChallengeManager::Instance();
    while (!manager.isInitialized) engine.Step();
    return manager.currentChallenge->challengeID;
  }

  static constexpr const char* kCopy = "Streaming_Challenges.json";
};

TEST_F(ClassicListTest, AGoodReplyReplacesTheLocalCopy) {
  files::Write(kCopy, R"([{"ID": 70}])");
  EXPECT_EQ(FirstIdAfterLaunch(R"([{"ID": 80}])"), 80);
  // The reply is stored as it came, ready for a launch without a good answer.
  EXPECT_EQ(files::Read(kCopy), R"([{"ID": 80}])");
}

TEST_F(ClassicListTest, ABadReplyLeavesTheLocalCopyInUse) {
  files::Write(kCopy, R"([{"ID": 70}])");
  // A sign-in page arrives as a normal reply but holds no list, so it must neither be used nor
  // overwrite the copy.
  EXPECT_EQ(FirstIdAfterLaunch("<html>Sign in to the Wi-Fi</html>"), 70);
  EXPECT_EQ(files::Read(kCopy), R"([{"ID": 70}])");
}

TEST_F(ClassicListTest, TheBuiltInListIsTheLastResort) {
  // The copy is cut off and the reply is an empty list, so neither gives a challenge and the first
  // id is the built-in 1.
  files::Write(kCopy, "[{");
  EXPECT_EQ(FirstIdAfterLaunch("[]"), 1);
}

}  // namespace
}  // namespace taviq
