/*
 * Follows a ball from the moment it ends through the states that come after it, such as the
 * umpire's signal, a revive, a replay or the third umpire, and measures how long they last. Tests
 * usually fake the outcome with EndBall, let SecondsInState run a state to its end, and then call
 * Settle to get ready for the next ball. The count in heard.balls is the recurring check that no
 * route books a ball twice. The timed modes are tested on their clock, which runs out, gains time
 * from boundaries and ends the match. One last test covers the stored list of unlocked players.
 */
#include "contests/zorl_contest_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "framework/events/event_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/replay/replay_system.h"
#include "match/score_manager.h"
#include "match/team_maker.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

class BallCycle : public MatchTest {
 protected:
  /// Leaves the briefing of a timed match, and waits for the clock.
  void StartClock(float seconds) {
    // The limit is set before the match is loaded, and the clock itself does not start until the
    // count-in is over.
    Game().timerModeCurrentTimeLimit = seconds;
    Load(GameMode::TimerMode, 100);
    Match().ShowCounterMeter();
    Match().ShowNextInGameScreen();
  }

  // A point this far from the scoring centre along one axis. Passed as the ball's end and its
  // first bounce, Out(80) with Out(80) is a six, and Out(80) with Out(10) is a four.
  static Vec3 Out(float metres) { return ScoreManager::kScoringCenter + Vec3(metres, 0, 0); }
};

TEST_F(BallCycle, TheUmpireSignalsForAsLongAsHeHasGestures) {
  Start(GameMode::Exibition, 5, true);
  // A four off a no-ball takes 7 seconds, not the 3 + 5 = 8 of the two signals added up. Even a
  // dot ball passes through the umpire's state, for no time at all.
  for (const auto& [outcome, seconds] : {std::pair{"0", 0}, {"Wd", 3}, {"4", 3}, {"Nb", 5}, {"4Nb", 7}}) {
    EndBall(outcome);
    ASSERT_EQ(Match().CurrentState(), State::IGS_Umpire);
    EXPECT_NEAR(SecondsInState(), seconds, 0.2) << outcome;
    Settle();
  }
  // Wides and no-balls are in this count too, so it is not a count of legal balls.
  EXPECT_EQ(heard.balls, 5);
}

TEST_F(BallCycle, ABallIsCountedOnceHoweverTheSignalEnds) {
  Start(GameMode::Exibition, 5, true);
  EndBall("4");
  // Stops just short of the 3 seconds that the signal lasts, so the presses fall around its
  // natural end. Pressing twice in one frame, over three frames, tries both ways of ending it
  // twice.
  game.Wait(2.99f);
  for (int press = 0; press < 3; ++press) {
    Match().SkipButton();
    Match().SkipButton();
    game.Step();
  }
  Settle();
  EXPECT_EQ(heard.balls, 1);
}

TEST_F(BallCycle, AReviveTakesTheWicketBackAndRefusingItWalksTheBatsmanOff) {
  Start(GameMode::Exibition, 5, true);
  StoreManager::Instance()->AddRevives(1);
  EndBall("W");
  game.Wait(2.9f);
  // The offer is not up yet at 2.9 seconds; the second wicket is given 3.1.
  EXPECT_FALSE(HUD::Instance()->IsReviveActive());
  ASSERT_TRUE(game.Press("UseRevive")) << game.Failure();
  Settle();
  EXPECT_EQ(Sessions().GetScoreInfo(), "0/0");

  EndBall("W");
  game.Wait(3.1f);
  ASSERT_TRUE(game.Press("cancelRevive")) << game.Failure();
  ASSERT_TRUE(UntilState(State::IGS_Player_Exit));
  // Measuring runs the walk to its end, so the score card below is the screen that follows it.
  EXPECT_NEAR(SecondsInState(), 3.8, 0.15);
  EXPECT_EQ(game.Screen(), UIScreenID::ScoreCard);
  EXPECT_EQ(Sessions().GetScoreInfo(), "0/1");
  // The wicket that was taken back still counts as a ball bowled.
  EXPECT_EQ(heard.balls, 2);
}

TEST_F(BallCycle, OnlyABallWorthSeeingIsReplayed) {
  Start(GameMode::Exibition, 5, false);
  // From two thirds of a second before the release; of an overstep, the last half second at a quarter of its speed.
  for (const auto& [outcome, seconds] : {std::pair{"0", 0.0}, {"2", 0.0}, {"4", 2.67}, {"W", 2.67}, {"Nb", 2.0}}) {
    const bool isReplayed = seconds > 0;
    // The recording lasts 3 seconds with the critical point at 1. A replay of a four therefore
    // runs from 1 - 0.67 = 0.33 to the end, 2.67 seconds; the no-ball's last half second, at
    // quarter speed, takes 2.
    ReplaySystem::StartRecording();
    game.Wait(1);
    ReplaySystem::RecordCriticalPoint(ReplayType::NoBall);
    // Positions are counted in recorded samples, 30 to the second.
    EXPECT_NEAR(ReplaySystem::GetCriticalPointPosition(ReplayType::NoBall), 30, 1);
    game.Wait(2);
    ReplaySystem::StopRecording();
    EndBall(outcome);
    // Called for its effect, which is to run the first state out; the time it returns is not
    // needed.
    SecondsInState();
    ASSERT_EQ(Match().CurrentState() == State::IGS_Replay, isReplayed) << outcome;
    if (isReplayed) {
      game.Wait(0.9f);
      EXPECT_FALSE(ReplaySystem::IsReplay()) << "behind the mask";
      EXPECT_FALSE(game.CanPress("Pause")) << "through the mask";
      // The mask covers the first second of the state. After 0.9 of it, 0.1 is left plus the
      // replay itself, so 2.77 for a four.
      EXPECT_NEAR(SecondsInState(), 0.1 + seconds, 0.1) << outcome;
    }
    Settle();
  }
}

TEST_F(BallCycle, EveryThirdCloseStumpingGoesToTheThirdUmpire) {
  Start(GameMode::Exibition, 5, false);
  std::vector<bool> referred;
  for (int ball = 0; ball < 4; ++ball) {
    ReplaySystem::StartRecording();
    game.Wait(1);
    ReplaySystem::StopRecording();
    // He has not set off, so his run still ends at the origin.
    PlayerManagement::Instance()->batsman->Object().SetPosition({});
    GameMechanics::Instance()->batsmanIDRunnigToWickets = Sessions().ActiveBatsmanID();
    // Reaching the stumps at the very moment of the stumping is what makes it close.
    GameMechanics::Instance()->timeWhenPlayerReachedStumps = time::Now();
    GameMechanics::Instance()->SetIsStumped(true);
    ASSERT_TRUE(GameMechanics::Instance()->CanShowThirdUmpire());
    EndBall("0");
    referred.push_back(Match().CurrentState() == State::IGS_ThirdUmpire);
    // A referral goes from the third umpire to the replay and back to him for the verdict, before
    // the umpire signals. The first and fourth stumpings are referred, the two between are not.
    if (referred.back()) {
      EXPECT_NEAR(SecondsInState(), 2.5, 0.1);
      ASSERT_EQ(Match().CurrentState(), State::IGS_Replay);
      ASSERT_TRUE(UntilState(State::IGS_ThirdUmpire));
      EXPECT_NEAR(SecondsInState(), 5.8, 0.1);
      EXPECT_EQ(Match().CurrentState(), State::IGS_Umpire);
    }
    Settle();
  }
  EXPECT_THAT(referred, testing::ElementsAre(true, false, false, true));
  EXPECT_EQ(heard.balls, 4);
}

TEST_F(BallCycle, TheThirdSixInARowFreezesTimeForAQuarterTurn) {
  Start(GameMode::Exibition, 5, true);
  for (int six = 1; six <= 4; ++six) {
    CameraManager& cameras = *CameraManager::Instance();
    // No ball is really hit, so the camera is held and the flight of a six is set up by hand.
    cameras.currentCamera->HoldAnimator(true);
    cameras.SetFollowBall(GameMechanics::Instance()->bowlingBallObj);
    GameMechanics::Instance()->isGoingForSIX = true;
    game.Wait(1.8f);
    // The slow motion belongs to the third six alone, and it must be over by 2.2 seconds.
    EXPECT_EQ(time::Scale() < 1, six == 3) << six;
    game.Wait(0.4f);
    EXPECT_EQ(time::Scale(), 1);
    ScoreManager::Instance()->BroadCastScoreEvent(Out(80), Out(76));
    EXPECT_TRUE(game.Shows(std::to_string(GameMechanics::Instance()->sixdistance) + " Meters"));
    // Books the six, which is what builds the row that the next round relies on.
    Play("6");
  }
}

TEST_F(BallCycle, TheClockCountsInGainsASecondForASixAndEndsTheMatch) {
  StartClock(5);
  for (const char* text : {"3", "2", "1", "GO!"}) {
    // Looks in the middle of each second, when the text cannot be about to change.
    game.Wait(0.5f);
    EXPECT_THAT(game.Dump().texts, testing::Contains(text));
    EXPECT_FALSE(Match().startTimer);
    game.Wait(0.5f);
  }
  EXPECT_EQ(audio::TimesPlayed("sounds/horn"), 1);
  game.Wait(0.1f);
  ScoreManager::Instance()->BroadCastScoreEvent(Out(80), Out(80));
  ScoreManager::Instance()->BroadCastScoreEvent(Out(80), Out(10));
  // elapsedTime holds the seconds still left: 5 less the 0.1 played, plus 1 for the six. The four
  // adds nothing in this mode.
  EXPECT_NEAR(Match().elapsedTime, 5.9, 0.1);

  ASSERT_TRUE(game.UntilText("TIME UP!")) << game.Failure();
  game.Wait(2.9f);
  // Taken after the time is up but before the match is over, so a ball booked in between would
  // show.
  const int ballsPlayed = heard.balls;
  EXPECT_FALSE(Match().IsMatchOver());
  ASSERT_TRUE(game.UntilScreen(UIScreenID::GameOver)) << game.Failure();
  EXPECT_EQ(heard.balls, ballsPlayed) << "the last ball was counted again";
}

TEST_F(BallCycle, ADominatorsBoundariesBuyTimeAndHisMachineIsHeard) {
  DominatorModeManager& mode = *DominatorModeManager::Instance();
  Challenge& challenge = mode.dominatorChallengeList.front();
  // This limit is in seconds here, as the clock check below confirms.
  challenge.primaryConditions.oversLimit = 30;
  mode.StartDominatorMode(&challenge);
  AwaitStadium();
  ASSERT_TRUE(game.Press("StartCountDown") && game.Until([] { return Match().startTimer; })) << game.Failure();
  EXPECT_NEAR(Match().elapsedTime, 30, 0.1);
  for (const auto& [firstBounce, bonus] : {std::pair{80.f, 4}, {10.f, 2}}) {
    const float before = Match().elapsedTime;
    ScoreManager::Instance()->BroadCastScoreEvent(Out(80), Out(firstBounce));
    // No frame passes between the two readings, so the bonus can be compared without allowing for
    // time played.
    EXPECT_FLOAT_EQ(Match().elapsedTime, before + bonus);
    EXPECT_TRUE(game.UntilText("+" + std::to_string(bonus), 0.3f)) << game.Failure();
  }
  EXPECT_TRUE(game.Until([] { return audio::TimesPlayed("sounds/bowling_machine") == 1; }, 5));
}

TEST_F(BallCycle, ALongTimedInningsCountsEachBallOnceAndLosesRunsForWickets) {
  Start(GameMode::TimerMode, 100, true);
  PlayRepeatedly("1", 150);
  Play("W");
  EXPECT_EQ(heard.balls, 151);
  // 150 singles less 4 for the wicket make 146, and the wicket is not shown as one.
  EXPECT_EQ(Sessions().GetScoreInfo(), "146/0");
}

TEST_F(BallCycle, AContestTargetReachedAsTimeRunsOutEndsTheMatchOnce) {
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  contest.isPlayingContestTask = true;
  contest.currentTask.type = ContestTaskType::ChampionMode;
  // With a thousandth of a second on the clock, time runs out while the contest task can also end
  // the match. One result must be heard, not two.
  StartClock(0.001f);
  ASSERT_TRUE(game.Until([] { return Match().IsMatchOver(); })) << game.Failure();
  EXPECT_EQ(heard.results.size(), 1u);
}

TEST_F(MatchTest, TheCustomTeamsPoolSkipsADamagedUnlockedId) {
  // Ids are separated by underscores: x is not a number and the double underscore holds an empty
  // entry. Both are passed over, 7 and 9 survive, and the list saved later starts with those two.
  SaveManager::SetString(TeamMaker::kPrefKey, "7_x__9");
  TeamMaker& maker = SceneObject::Create("Builder").Add<TeamMaker>();
  maker.PickDefaultTeam(TournamentType::WorldCup);
  EXPECT_TRUE(maker.IsPlayerUnlocked(7) && maker.IsPlayerUnlocked(9));
  EXPECT_LT(maker.availablePlayersCount, maker.allPlayers.Size());
  maker.UnlockAllPlayers();
  EXPECT_EQ(maker.availablePlayersCount, maker.allPlayers.Size());
  EXPECT_THAT(SaveManager::GetString(TeamMaker::kPrefKey), testing::StartsWith("7_9_"));
}

}  // namespace
}  // namespace taviq
