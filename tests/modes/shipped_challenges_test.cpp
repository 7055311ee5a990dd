/*
 * Reads the challenge lists that ship with the game and checks the authored data itself, without
 * playing a match. ExpectSound walks one list and hands each challenge that is not a classic one
 * to ExpectSoundMatch, which compares its starting score and line-up with the teams in
 * DataManager. TearDown adds a condition to every test: a warning or an error logged along the way
 * fails it, even if all the values look right.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "framework/teams/team_names.h"
#include "modes/challenges/challenge_reader.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "server/content_library.h"

namespace taviq {
namespace {

class ShippedChallengesTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Warn) + log::Count(log::Level::Error), 0); }

  /// Catches the slips of authoring that the reader lets through: a forgotten key is a live condition of 0, and an
  /// item left out of the situation is -1.
  static void ExpectSound(const std::vector<Challenge>& list, int count) {
    // The count is a minimum, so added challenges pass and lost ones fail. The assertion leaves
    // only this helper, and the caller goes on to the next list.
    ASSERT_GE(Count(list), count);
    for (int i = 0; i < Count(list); ++i) {
      const Challenge& challenge = list[i];
      const ChallengeConditions& goal = challenge.primaryConditions;
      SCOPED_TRACE(challenge.name + " " + challenge.storyTitle);
      // IDs run from 1 in list order, which rules out gaps and duplicates too.
      EXPECT_EQ(challenge.challengeID, i + 1);
      EXPECT_NE(challenge.challengeType, ChallengeType::None);
      // The limit must lie beyond the overs already bowled: with 3 bowled, a limit of 3 would
      // leave nothing to play. A dominator task only needs a limit above 0.
      EXPECT_GT(goal.oversLimit, challenge.IsDominatorTaskMode() ? 0 : challenge.Situation().oversBowled);
      for (const int wanted :
           {goal.dotBalls, goal.fours, goal.sixes, goal.boundaries, goal.wickets, goal.keeperCatches, goal.playerScore})
        EXPECT_NE(wanted, 0);
      if (challenge.kind != ChallengeKind::Classic) ExpectSoundMatch(challenge);
    }
  }

  static void ExpectSoundMatch(const Challenge& challenge) {
    const MatchData start = challenge.Situation();
    // The smallest value stands for all five, so a single item left at -1 is enough to fail.
    EXPECT_GE(std::min({start.teamScore, start.wicketsFallen, start.oversBowled, start.taviqScore, start.runnerScore}),
              0);
    // The two batsmen cannot have more runs than their team: 30 and 20 need a total of at least
    // 50.
    EXPECT_LE(start.taviqScore + start.runnerScore, start.teamScore);
    EXPECT_FALSE(challenge.storyHindi.empty() || challenge.storyGameplayHindi.empty());

    // Story challenges are played for India, whatever their playerNation says. The others must
    // name their side.
    const Nation side = challenge.IsStoryChallenge() ? Nation::India : ToNation(challenge.playerNation);
    EXPECT_NE(ToNation(challenge.opponentNation), Nation::None);
    EXPECT_NE(ToNation(challenge.opponentNation), side);
    const DataManager& data = *DataManager::Instance();
    // Asserted rather than expected, because the first player is read below and an empty list has
    // none.
    ASSERT_FALSE(challenge.playerOrderList.empty());
    for (const int id : challenge.playerOrderList) EXPECT_TRUE(Includes(data.GetPlayerIDsInTeam(side, true), id)) << id;
    // When the player's side is not batting, the first player listed must be able to bowl.
    EXPECT_TRUE(challenge.IsBattingChallenge() || data.GetPlayerData(challenge.playerOrderList[0])->IsBowler());
  }

  // Built anew for each test and destroyed only after TearDown has read the log counts.
  Engine engine;
};

TEST_F(ShippedChallengesTest, EveryListIsSound) {
  ExpectSound(ReadChallengeList(Json::Parse(*resources::Text("JSONData/Challenges")), ChallengeKind::Classic), 32);
  ExpectSound(StoryModeManager::Instance()->storyModeChallenges, 26);
  ExpectSound(DominatorModeManager::Instance()->dominatorChallengeList, 16);
  for (const SeriesClass& series : LoadSeriesModeConfig()) {
    ExpectSound(SeriesModeManager::Instance()->GetSeriesChallengeList(series.seriesName), 5);
    // The image is named without its extension, and an empty result means that neither an .svg nor
    // a .png was found.
    EXPECT_NE(resources::Locate(series.seriesImage, {".svg", ".png"}), "") << series.seriesImage;
  }
  const server::ContentLibrary served({resources::Folders().front() + "/server"});
  // The daily list is fetched through the server's library, so it is checked in the form in which
  // it is served.
  const std::string daily = *served.Fetch("/taviq/DailyChallenge.json", 0).value().body;
  ExpectSound(ReadChallengeList(Json::Parse(daily), ChallengeKind::Daily), 12);
}

TEST_F(ShippedChallengesTest, TheDominatorsCategoriesNameItsChallengesInOrder) {
  std::vector<std::string> listed, played;
  for (const Json& category : DataManager::Instance()->dominatorModeCategory.Items())
    for (const std::string& star : SplitNonEmpty(category["PLAYERNAMES"].String(), ',')) listed.push_back(star);
  for (const Challenge& challenge : DominatorModeManager::Instance()->dominatorChallengeList)
    played.push_back(challenge.name);
  // Comparing whole vectors catches a missing name, a repeated name and a changed order alike.
  EXPECT_EQ(listed, played);
}

}  // namespace
}  // namespace taviq
