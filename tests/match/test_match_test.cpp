/*
 * Plays whole test matches through the driven game and checks how innings, days and the stored
 * match follow from one another. A test starts a match, feeds it balls, and moves on with Declare
 * and NextInnings, which end an innings and press through to the next one. The innings and the
 * match are stored under two separate keys, and Resume loads the scene again to read them back.
 * Results are counted in heard, so a match that ended twice would show.
 */
#include "contests/zorl_contest_manager.h"
#include "data/save_manager.h"
#include "framework/events/event_manager.h"
#include "framework/game_consts.h"
#include "match/match_ending.h"
#include "match/test_match/test_match_data.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

using testing::IsEmpty;

class TestMatch : public MatchTest {
 protected:
  static TestMatchData& Data() { return *TestMatchData::Instance(); }
  static std::string StoredInnings() { return SaveManager::GetString(Prefs::kSession); }
  static std::string StoredMatch() { return SaveManager::GetString(TestMatchData::kPrefsKey); }

  /// As the menu's Continue does, in a run that has forgotten the teams.
  void Resume() {
    // The matches here are against Australia, so with England set, a resumed game can find its
    // opponent only in what was stored.
    Game().teamB = Nation::England;
    Game().isTestMatchContinue = true;
    Load(GameMode::TestMatch, 5);
  }

  // The completion event is queued, not sent at once; the wait gives the game time to handle it
  // before the caller looks.
  void Declare() {
    Sessions().ForceEndSession();
    events::Queue(TeamSessionComplete());
    game.Wait(1);
  }

  void NextInnings(const char* button = "GO_Continue") {
    game.Wait(1.5f);
    ASSERT_TRUE(game.Press(button)) << game.Failure();
    AwaitStadium();
    Settle();
  }
};

TEST_F(TestMatch, TheSelectionsThatAreDueFollowTheDaysCard) {
  Start(GameMode::TestMatch, 3, true);
  // Three overs are 18 balls, so the wicket falls on the day's last one and makes a new batsman
  // and a new bowler due together.
  PlayRepeatedly("0", 17);
  const int lastBowler = Sessions().ActiveBowlerID();
  Play("W");
  EXPECT_EQ(heard.testBalls, 18);
  ASSERT_TRUE(game.UntilText("Day1 Completed")) << game.Failure();
  EXPECT_NE(StoredInnings(), "") << "leaving now would lose the innings";

  ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
  EXPECT_TRUE(Match().screensToDisplay.Contains(UIScreenID::ScoreCard));
  Settle();
  EXPECT_NE(Sessions().ActiveBowlerID(), lastBowler);
  EXPECT_EQ(Data().day, DayType::Day2);
}

TEST_F(TestMatch, ResumesInTheMiddleOfAnOverAsItWasLeft) {
  Start(GameMode::TestMatch, 3, true);
  Play("4 W 6 0 0 0 1 Wd 2");
  const auto standing = [] {
    return std::tuple(Sessions().ActiveBatsmanID(), Sessions().RunnerBatsmanID(), Sessions().ActiveBowlerID(),
                      Sessions().currentOverInfo, Sessions().GetTeamInfo(SessionType::Batting),
                      Sessions().GetTeamInfo(SessionType::Bowling));
  };
  const auto before = standing();
  Resume();
  EXPECT_EQ(Match().CurrentState(), State::IGS_GamePlay);
  // The first over yields 10, then 1, a wide and 2 make 14. The wide is no legal ball, so the
  // match stops two balls into the second over.
  EXPECT_EQ(Sessions().GetScoreInfo(), "14/1");
  EXPECT_EQ(standing(), before);
  EXPECT_EQ(Data().totalOversBowledInThisMatch, 1);
}

TEST_F(TestMatch, ResumesAtTheEndOfAnOverWithTheSelections) {
  Start(GameMode::TestMatch, 3, false);
  const int firstBowler = Sessions().ActiveBowlerID();
  Play("0 0 0 0 0 W");
  Resume();
  EXPECT_EQ(game.Screen(), UIScreenID::ScoreCard);
  Settle();
  EXPECT_NE(Sessions().ActiveBowlerID(), firstBowler);
  Play("1");
  EXPECT_EQ(Sessions().GetScoreInfo(), "1/1");
}

TEST_F(TestMatch, ADamagedInningsIsNotAppliedInPart) {
  Start(GameMode::TestMatch, 3, true);
  Play("4");
  const std::string sound = StoredInnings();
  std::string badNumber = sound;
  // The text keeps its length and only one field stops being a number. If _50_ were gone, replace
  // would throw rather than let a sound string pass as damaged.
  badNumber.replace(badNumber.rfind("_50_"), 4, "_xx_");
  for (const std::string& damaged : {sound.substr(0, sound.size() - 8), badNumber, std::string("1$4$1")}) {
    SaveManager::SetString(Prefs::kSession, damaged);
    Resume();
    EXPECT_EQ(Sessions().GetScoreInfo(), "0/0");
    EXPECT_EQ(Sessions().GetCurrentBowlingTeam(), Nation::Australia);
  }
  SaveManager::SetString(Prefs::kSession, sound);
  SaveManager::SetString(TestMatchData::kPrefsKey, "0,0,,India,Australia,1");
  Resume();
  EXPECT_EQ(game.Screen(), UIScreenID::Toss) << "without its match an innings is nothing";
}

TEST_F(TestMatch, EnforcesTheFollowOnAndEndsOnce) {
  Start(GameMode::TestMatch, 3, true);
  // 21 declared against 0 is a lead above 20. Australia then makes 24, so India needs 24 - 21 + 1
  // = 4 and wins with 25.
  Play("6 6 6 W 3");
  Declare();
  NextInnings();
  Declare();
  NextInnings("GO_FollowOn");
  EXPECT_FALSE(Sessions().IsUserSideBatting());
  Play("6 6 6 6");
  Declare();
  NextInnings();
  EXPECT_TRUE(game.Shows("India needs 4"));

  Play("0 0 0 0 0 4");
  EXPECT_EQ(game.Screen(), UIScreenID::GameOver);
  EXPECT_EQ(Data().result, WinningCondition::WON);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(heard.results[0].winnerScore, 25);
  EXPECT_THAT(ResultAchievements(heard.results[0]), IsEmpty()) << "a wicket fell in the first innings";
  EXPECT_EQ(StoredInnings() + StoredMatch(), "");
}

TEST_F(TestMatch, ALeadOfTwentyOffersNoFollowOnAndEachInningsIsRecordedOnce) {
  Start(GameMode::TestMatch, 3, true);
  Play("6 6 6 2");
  Declare();
  NextInnings();
  Declare();
  game.Wait(1.5f);
  EXPECT_FALSE(game.CanPress("GO_FollowOn"));
  NextInnings();
  EXPECT_TRUE(game.Shows("India lead by 20"));
  // A six off a no-ball is 7 runs and no legal ball, so 18 of them give 126 without ending an
  // over. With the 4 and the first 20 the total is 150.
  PlayRepeatedly("6Nb", 18);
  Play("4");
  Declare();
  NextInnings();
  EXPECT_TRUE(game.Shows("Australia needs 151"));

  // The result empties the list, so it is read just ahead of that.
  struct Tally : Tracked {
    void OnInningsEnd(const TeamSessionComplete&) { innings = Data().inningsScoreInfo.size(); }
    size_t innings = 0;
  } tally;
  // Each event overwrites the count, so 4 at the end shows that the last innings was entered once.
  events::AddListener(&tally, &Tally::OnInningsEnd);
  PlayRepeatedly("W", kWicketsPerInnings);
  EXPECT_TRUE(game.UntilScreen(UIScreenID::GameOver)) << game.Failure();
  EXPECT_EQ(Data().result, WinningCondition::WON);
  EXPECT_EQ(tally.innings, 4u);
  EXPECT_EQ(heard.results.size(), 1u);
}

TEST_F(TestMatch, RunsOutOfTimeAsOneDraw) {
  Start(GameMode::TestMatch, 1, true);
  for (int day = 0; day < kTestMatchDays; ++day) {
    if (day > 0) {
      ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
      Settle();
    }
    PlayRepeatedly("1", kBallsPerOver);
  }
  game.Wait(1);
  EXPECT_EQ(game.Screen(), UIScreenID::GameOver);
  EXPECT_EQ(Data().result, WinningCondition::DRAW);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_THAT(ResultAchievements(heard.results[0]), IsEmpty());
}

TEST_F(TestMatch, ASkippedInningsIsDeclaredAfterTwoDays) {
  Start(GameMode::TestMatch, 3, true);
  Sessions().CompleteCurrentSession(false);
  ASSERT_TRUE(game.UntilScreen(UIScreenID::SessionOver)) << game.Failure();
  ASSERT_EQ(Data().inningsScoreInfo.size(), 1u);
  // Two days of three overs are six, so 6.1 reaches into the third day.
  EXPECT_EQ(Data().inningsScoreInfo[0].overs, "6.1");
  NextInnings();
  EXPECT_EQ(Data().day, DayType::Day3);
}

TEST_F(TestMatch, AContestTaskLeavesThePlayersOwnMatchAlone) {
  Start(GameMode::TestMatch, 10, true);
  Play("4");
  const std::string own = StoredInnings() + StoredMatch();

  // While this is set, the match must not write to the player's two keys, and stopping it must not
  // clear them either, though a finished own match does empty them.
  ZorlContestManager::Instance()->isPlayingContestTask = true;
  Start(GameMode::TestMatch, 3, false);
  Play("6");
  Declare();
  NextInnings();
  EXPECT_TRUE(Sessions().IsUserSideBatting());
  EXPECT_EQ(Data().Totals().b, 6);
  Data().StopTestMatch();
  EXPECT_EQ(StoredInnings() + StoredMatch(), own);
}

}  // namespace
}  // namespace taviq
