/*
 * Checks how a challenge is judged, rewarded and stored. A JSON record goes through the reader
 * into a Challenge, balls reach it as events from the fixture's bus, and its verdict, stars and
 * saved text are then compared. The status may be settled during the balls or at the innings end,
 * and once settled it stays. The last tests leave the play aside and check how lists and stored
 * progress cope with text that does not read.
 */
#include "modes/challenges/challenge.h"

#include <gmock/gmock.h>

#include "data/save_manager.h"
#include "modes/challenges/challenge_reader.h"
#include "modes/challenges/challenge_save_system.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/mode_fixture.h"

namespace taviq {
namespace {

using enum ChallengeStatus;
using testing::ElementsAre;

// Holds one challenge at a time and adds the per-ball judging that the base fixture's Bowl leaves
// out.
class ChallengeTest : public ModeTest {
 protected:
  /// Starts a one-over challenge with no conditions but those in `keys`.
  void Start(GameMode mode, std::string_view type, std::string_view keys) {
    // A condition of -1 is switched off. The caller's keys come last, so a repeated key such as
    // "S" has to win over the -1 before it.
    const std::string record = fmt::format(
        R"({{"ID": 4, "ChallengeType": "{}", "CoinsPerStar": 50, "BattingOrder": "3_1", "OL": 1, "S": -1, "TS": -1,
             "PS": -1, "D": -1, "F": -1, "SX": -1, "B": -1, "W": -1, "KC": -1, {}}})",
        type, keys);
    game.gameMode = mode;
    // Every mode but Story and Series is read as a classic challenge, multiplayer included.
    const ChallengeKind kind = mode == GameMode::Story    ? ChallengeKind::Story
                               : mode == GameMode::Series ? ChallengeKind::Series
                                                          : ChallengeKind::Classic;
    // A record that does not read fails here at once. Emplacing also drops the challenge of the
    // row before.
    challenge.emplace(ReadChallenge(Json::Parse(record), kind).value());
    challenge->StartChallenge();
  }

  // Each ball is bowled and then judged, so a verdict can fall in the middle of an over. Bowl
  // alone would tally the ball without judging it.
  void Play(std::string_view balls) {
    for (const std::string& ball : SplitNonEmpty(balls, ' ')) {
      Bowl(ball);
      challenge->UpdateProgress();
    }
  }

  std::optional<Challenge> challenge;
};

TEST_F(ChallengeTest, EachTypeIsJudgedBallByBallAndAtTheInningsEnd) {
  struct Case {
    GameMode mode;
    const char* type;
    std::string keys;
    const char* balls;
    // The first is the status after the last ball, the second the one after the innings is closed.
    ChallengeStatus afterBalls, afterInnings;
  };
  const GameMode classic = GameMode::Challenge, story = GameMode::Story, series = GameMode::Series;
  // A match already under way at 150 for 4, with the star on 90. The "TS" of a challenge is added
  // to the 150, so 10 means a target of 160, while "PS" is the star's full score: 90 + 10 reaches
  // 100.
  const std::string late = R"(, "M_DATA": "TS-150,W-4,O-30,PS-90,RS-0")";
  // Wides add runs but use no ball: "1 1 1 1 1 1wd 3" is six legal balls for 9 and misses 10. A
  // seven counts as a six, but a five or four wides is no four. Restricting to 10 fails in classic
  // mode at exactly 10, while story still allows 160 and fails at 161. The partner's six counts in
  // a series, not in a story.
  const Case cases[] = {
      {classic, "ScoreRuns", R"("S": 10)", "6 4wd", Completed, Completed},
      {classic, "ScoreRuns", R"("S": 10)", "1 1 1 1 1 1wd 3", Failed, Failed},
      {classic, "ScoreRuns", R"("S": 4, "D": 0)", "0 4", InProgress, Failed},
      {classic, "ScoreFours", R"("F": 1)", "4", InProgress, Completed},
      {classic, "ScoreFours", R"("F": 1)", "5 4wd 7", InProgress, Failed},
      {classic, "ScoreSixes", R"("SX": 1)", "7", InProgress, Completed},
      {classic, "ScoreRunsNoBoundaries", R"("S": 2)", "2 4", Failed, Failed},
      {classic, "HoldToWicket", R"("S": 0)", "1 W", Failed, Failed},
      {classic, "CompleteOvers", R"("D": 1)", "0 1 0", Failed, Failed},
      {classic, "CompleteOvers", R"("D": 1)", "0 1 1 1 1 1", Completed, Completed},
      {classic, "CompleteOversOrThreeStars", R"("S": 4, "3S": "S-20")", "6 6", InProgress, Completed},
      {classic, "RestrictScore", R"("S": 10)", "6 4", Failed, Failed},
      {classic, "RestrictScore", R"("S": 10)", "6 3", InProgress, Completed},
      {classic, "Nonsense", R"("S": -1)", "6", InProgress, Failed},
      {GameMode::MultiPlayerChallenge, "RestrictScore", R"("S": 10)", "1 1 1 1 1 1", Completed, Completed},
      {GameMode::MultiPlayerChallenge, "ConcedeScore", R"("S": 10)", "1 1 1 1 1 1", Completed, Completed},
      {GameMode::MultiPlayerChallenge, "ConcedeScore", R"("S": 10)", "6 4", Failed, Failed},
      {story, "ScoreRuns", R"("TS": 10)" + late, "6 3", InProgress, Failed},
      {story, "ScoreRuns", R"("TS": 10)" + late, "6 W p4", Completed, Completed},
      {story, "RestrictScore", R"("TS": 10)" + late, "6 4", InProgress, Completed},
      {story, "RestrictScore", R"("TS": 10)" + late, "6 4 1", InProgress, Failed},
      {story, "HoldToWicket", R"("TS": -1)" + late, "0 0 0 0 0 0", Completed, Completed},
      {story, "HoldToWicket", R"("TS": -1)", "0 W", Failed, Failed},
      {story, "PlayerScore", R"("PS": 100)" + late, "p6 pW 6 4", Completed, Completed},
      {story, "PlayerScore", R"("PS": 100)" + late, "6 W", Failed, Failed},
      {story, "PlayerWickets", R"("W": 2)" + late, "pW", InProgress, Failed},
      {story, "TakeWickets", R"("W": 5)" + late, "pW", Completed, Completed},
      {story, "ScoreSixes", R"("SX": 1)", "p6", InProgress, Failed},
      {series, "ScoreSixes", R"("SX": 1)", "p6", Completed, Completed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}: {}", EnumName(c.mode), c.type, c.keys, c.balls));
    // The counter lives in the fixture and would otherwise carry over from the row before.
    matchEnds.count = 0;
    Start(c.mode, c.type, c.keys);
    Play(c.balls);
    EXPECT_EQ(challenge->challengeStatus, c.afterBalls);
    // Finishing and then stopping ends the challenge twice over, on top of any verdict during the
    // balls. Still just one match end may be announced.
    challenge->FinishChallenge();
    challenge->StopCurrentChallenge();
    // Gives a queued match-end event a frame to arrive before it is counted.
    engine.Step();
    EXPECT_EQ(challenge->challengeStatus, c.afterInnings) << "the first verdict is final";
    EXPECT_EQ(matchEnds.count, 1);
  }
}

TEST_F(ChallengeTest, AWicketOffTheLastBallCountsBeforeTheInningsEnd) {
  Start(GameMode::Challenge, "HoldToWicket", R"("S": 0)");
  Play("1 1 1 1 1");
  // Bowl is used in place of Play, so UpdateProgress has not seen this wicket and the finish
  // itself has to judge it.
  Bowl("W");
  challenge->FinishChallenge();
  EXPECT_EQ(challenge->challengeStatus, Failed);
  // A failed challenge stores nothing, not even an empty list.
  EXPECT_FALSE(SaveManager::HasKey("Ch@llengeInf0List"));
}

TEST_F(ChallengeTest, ThreeStarsPaySixfoldUnlockTheNextAndAreTickedAgainOnAReplay) {
  Start(GameMode::Challenge, "ScoreRuns", R"("S": 10, "2S": "F-3", "3S": "SX-2,OL-1")");
  Play("6 6");
  // 12 runs earn the first star and two sixes within one over the third. There are no fours, so
  // the second star's own condition is not met.
  EXPECT_THAT(challenge->achievedStars, ElementsAre(3, 1));
  // Three stars pay 6 * 50, while the replay below pays 50 for its single star.
  EXPECT_EQ(challenge->GetAchievedReward(), 300);
  // After the comma each entry is the challenge's id, an underscore, its stars and a closing @.
  EXPECT_EQ(SaveManager::GetString("Ch@llengeInf0List"), "4,4_3@");

  challenge->StartChallenge();
  Play("6 4");
  EXPECT_THAT(challenge->achievedStars, ElementsAre(1));
  EXPECT_EQ(challenge->GetAchievedReward(), 50);
  EXPECT_EQ(SaveManager::GetString("Ch@llengeInf0List"), "4,4_3@") << "stars never fall, and a replay unlocks nothing";
}

TEST_F(ChallengeTest, TheTutorialsBallsDoNotCount) {
  Start(GameMode::Challenge, "HoldToWicket", R"("S": 0)");
  game.isTutorialActive = true;
  Play("W");
  game.isTutorialActive = false;
  Play("1");
  EXPECT_EQ(challenge->challengeStatus, InProgress);
  // One ball of six is used. Had the tutorial's wicket counted, the challenge would also have
  // failed.
  EXPECT_EQ(challenge->GetRemainingBalls(), 5);
}

TEST_F(ChallengeTest, AListSkipsTheRecordsThatDoNotRead) {
  const std::vector<Challenge> list = ReadChallengeList(Json::Parse(R"([
    {"ID": 1, "M_DATA": "TS-x"}, {"ID": 2, "M_DATA": "TS"}, {"ID": 3, "M_DATA": "TS-40000"},
    {"ID": 4, "BattingOrder": "3_x"}, 5,
    {"ID": 6, "ChallengeType": "KeeperCatch", "OL": 2.5, "Team1": "Zone Side", "Team2": "Bangalore"},
    {"ID": 7, "TS": 20, "OL": 3, "M_DATA": " TS-85 , O-17", "Title": "Late"}])"),
                                                        ChallengeKind::Series);
  // Dropped are the offsets that are no number, have no value or are too large, the batting order
  // with a letter, and the bare 5. Records 6 and 7 remain.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "6_Keeping");
  // 2.5 is no whole number and reads as 0, yet the record itself is kept.
  EXPECT_EQ(list[0].primaryConditions.oversLimit, 0);
  EXPECT_EQ(list[0].primaryConditions.fours, 0) << "a missing number is a live condition";
  EXPECT_EQ(list[0].matchData->wicketsFallen, 0);
  EXPECT_EQ(list[0].playerNation, StoryModeNations::ZoneSide);
  EXPECT_EQ(list[0].opponentNation, StoryModeNations::BangaloreBisons);
  // The score so far is added to the target, 85 + 20, and the overs likewise, 17 + 3.
  EXPECT_EQ(list[1].primaryConditions.targetScore, 105);
  EXPECT_EQ(list[1].primaryConditions.oversLimit, 20);
  // Match data that is given but names no wickets leaves -1, whereas record 6, with no match data
  // at all, has 0.
  EXPECT_EQ(list[1].matchData->wicketsFallen, -1);
  game.SetGameTextLanguage(Language::Hindi);
  // There is no Hindi title, so the plain one is used.
  EXPECT_EQ(list[1].GetStoryTitle(), "Late");
}

TEST_F(ChallengeTest, StoredStarsKeepWhatReads) {
  SaveManager::SetString("Ch@llengeInf0List", "x,1_3@oops@2_@4_2@");
  ChallengeSaveSystem stars;
  EXPECT_EQ(stars.GetRecentUnlockedChallenge(), 3);
  EXPECT_THAT(stars.GetSavedChallengeIDS(), ElementsAre(1, 4));
  // "oops" and "2_" are lost at the next save. New ids are appended in the order they are saved,
  // and the leading number rises to 6.
  for (const int id : {3, 5, 6}) stars.SaveChallenge(id, 1);
  EXPECT_EQ(SaveManager::GetString("Ch@llengeInf0List"), "6,1_3@4_2@3_1@5_1@6_1@");
}

TEST_F(ChallengeTest, AWinIsAddedToTheStoredListOnceEvenIfThatWasNeverLoaded) {
  SaveManager::SetString("D0min@t0rCh@ll3ng3sList", "12_9_4_");
  CustomChallengeSaveSystem wins;
  // Nothing loads the list before the first save. 15 must go in front of the stored ids instead of
  // replacing them, and 12 is there already and changes nothing.
  for (const int id : {15, 12}) wins.SaveDominatorMode(std::nullopt, id, CustomChallengeSaveSystem::Mode::Dominator);
  EXPECT_EQ(SaveManager::GetString("D0min@t0rCh@ll3ng3sList"), "15_12_9_4_");
  EXPECT_THAT(wins.dominatedChallenge, ElementsAre(15, 12, 9, 4));
  EXPECT_TRUE(wins.zorlChallenges.empty());
}

}  // namespace
}  // namespace taviq
