/*
 * Tests the books of a match: runs, strike, overs, bowlers, wickets, targets and results. Play
 * takes balls written as short codes such as 2lb, Wd, W or R for a run-out and settles after them,
 * whereas EndBall leaves the game where the ball ended. Start says whether the user's side bats
 * first, and after an innings either GO_Continue or OnTossSelected opens the next. Several tests
 * change sessions, squads or challenge data by hand to reach rare cases: worn-out bowlers, shared
 * players, missing data and unknown ids.
 */
#include "data/data_manager.h"
#include "data/player_stats.h"
#include "delivery/ball_data.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "framework/widgets/list_item.h"
#include "match/match_ending.h"
#include "modes/story/story_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Innings = MatchTest;

TEST_F(Innings, BooksAnOverForTheSideAndItsPlayers) {
  Start(GameMode::Exibition, 20, true);
  const PlayerSession& opener = *Sessions().GetPlayerSession(Sessions().ActiveBatsmanID());
  const PlayerSession& partner = *Sessions().GetPlayerSession(Sessions().RunnerBatsmanID());
  const PlayerSession& bowler = *Sessions().GetPlayerSession(Sessions().ActiveBowlerID());

  // The runs are 0 + 1 + 2 + 1 for the wide, so 4. Four of the five balls are legal, which is why
  // the display reads 0.4.
  Play("0 1 2lb Wd W");
  EXPECT_THAT(Sessions().currentOverInfo, ElementsAre("0", "1", "2lb", "1Wd", "W"));
  EXPECT_TRUE(game.UntilText("2lb") && game.UntilText("0.4")) << game.Failure();
  EXPECT_EQ(Sessions().GetScoreInfo(), "4/1");
  // The opener faced two balls for one run, a strike rate of 50. His single put his partner on
  // strike, so it is the partner who is bowled.
  EXPECT_EQ(opener.GetBattingInfo(), "_2_1_0_0_50.00");
  EXPECT_EQ(partner.wicketInfo, "b " + bowler.name);
  EXPECT_EQ(bowler.zeros, 2);

  Play("1lb");
  EXPECT_EQ(Sessions().ActiveBatsmanID(), opener.playerID) << "a leg bye changes the strike";
  // The no-ball is not legal, so the run-out is the sixth ball and closes the over.
  Play("4Nb R");
  EXPECT_EQ(Sessions().GetTotalOversBowled(), "1");
  EXPECT_EQ(Sessions().RunnerBatsmanID(), opener.playerID) << "so does the end of the over";
  EXPECT_EQ(bowler.wicketsTaken, 1) << "a run-out is not the bowler's";
  // One wide and one no-ball; leg byes are not held against the bowler.
  EXPECT_EQ(bowler.GetExtras(), "w 1n 1");
  EXPECT_THAT(Sessions().currentOverInfo, IsEmpty());
}

TEST_F(Innings, JudgesAMaidenWithItsLastBallBooked) {
  PlayerSession bowler(1);
  const auto bowlOver = [&](int runsOffLastBall) {
    for (int ball = 1; ball <= kBallsPerOver; ++ball) {
      // Runs go in before the legal ball, because the sixth legal ball closes the over. The other
      // way round, an over with runs off its last ball alone could pass for a maiden.
      bowler.AddRunsGiven(ball == kBallsPerOver ? runsOffLastBall : 0, 0);
      bowler.AddLegalBall();
    }
  };
  // No ball has been bowled yet, so there are no overs to divide by.
  EXPECT_EQ(bowler.GetEcon(), "00.00");
  // Just the middle over is a maiden, and 25 runs off 3 overs make 8.33.
  for (int runs : {6, 0, 19}) bowlOver(runs);
  EXPECT_EQ(bowler.maindenOvers, 1);
  EXPECT_EQ(bowler.GetEcon(), "8.33");

  Start(GameMode::Exibition, 20, false);
  // The run comes off the last ball, the one case that depends on the order of booking.
  Play("0 0 0 0 0 1");
  EXPECT_EQ(Sessions().BowlingSide()->maindenOvers, 0);
  Play("0 0 0 0 0 0");
  EXPECT_EQ(Sessions().BowlingSide()->maindenOvers, 1);
}

TEST_F(Innings, RotatesTheBowlersWithinTheirQuotaAndNeverRunsOut) {
  Start(GameMode::Exibition, 20, false);
  TeamSession& side = *Sessions().BowlingSide();
  // Only two are fit, so that the quota of four overs soon leaves nobody.
  std::vector<int> fit = {side.activebowlerID, side.GetAvailablePlayers(SessionType::Bowling).front()};
  for (PlayerSession& player : side.playerSessions) {
    // The qualified name calls GameSession's own EndSession, even if PlayerSession has one of its
    // own.
    if (!Includes(fit, player.playerID)) player.GameSession::EndSession(SessionType::Bowling, false);
  }
  for (int over = 0; over < 9; ++over) {
    const int bowler = side.activebowlerID;
    if (over < 8) {
      // With two fit men the overs simply alternate, up to the eighth.
      EXPECT_EQ(bowler, fit[over % 2]);
    }
    PlayRepeatedly("0", kBallsPerOver);
    // A bowler never follows himself, and after the eighth over, when both quotas are used up,
    // somebody else must still be found.
    EXPECT_NE(side.activebowlerID, bowler);
    ASSERT_NE(side.activebowlerID, -1);
    // After the seventh over the first man has bowled overs 1, 3, 5 and 7, his full four of a
    // twenty-over match.
    if (over == 6) {
      EXPECT_FALSE(side.GetPlayerSession(fit[0])->IsSessionAvailable(SessionType::Bowling));
    }
  }
}

TEST_F(Innings, TheBowlerListOffersEveryoneButTheLastBowler) {
  Start(GameMode::Exibition, 20, false);
  const std::string last = std::to_string(Sessions().ActiveBowlerID());
  PlayRepeatedly("0", kBallsPerOver - 1);
  // EndBall does not move the game on, so the bowler list is still up to be looked at. Its buttons
  // are named after player ids.
  EndBall("0");
  ASSERT_TRUE(game.UntilScreen(UIScreenID::BowlerSelection)) << game.Failure();
  EXPECT_FALSE(game.CanPress(last));
  for (int id : Sessions().GetAvailablePlayers(SessionType::Bowling)) EXPECT_TRUE(game.CanPress(std::to_string(id)));
}

TEST_F(Innings, WholeOversReadWithoutAFractionAndNobodyIsOfferedAFifth) {
  Start(GameMode::Exibition, 20, false);
  const std::string opener = std::to_string(Sessions().ActiveBowlerID());
  for (int over = 1; over <= 8; ++over) {
    PlayRepeatedly("0", kBallsPerOver - 1);
    EndBall("0");
    ASSERT_TRUE(game.UntilScreen(UIScreenID::BowlerSelection)) << game.Failure();
    // He bowls the odd overs, so he may be picked after overs 2, 4 and 6. After an odd over he has
    // just bowled, and after the eighth he has had his four.
    const bool mayBowl = over % 2 == 0 && over < 8;
    ASSERT_EQ(game.CanPress(opener), mayBowl) << over;
    // He is pressed only when the list has not already selected him.
    if (mayBowl && !Includes(scenes::FindFirst<ListItem>()->SelectedItems(), *ParseInt(opener))) game.Press(opener);
    Settle();
    game.Wait(0.5f);
    if (over == 3) {
      EXPECT_TRUE(game.Shows(" 3 / 20"));
    }
  }
}

TEST_F(Innings, TheChaseEndsOnTheBallThatReachesTheTarget) {
  Start(GameMode::Exibition, 5, false);
  // 23 * 6 + 4 + 1 = 143 off exactly 30 balls, so the target is 144.
  PlayRepeatedly("6", 23);
  Play("4 1 0 0 0 0 0");
  ASSERT_EQ(game.Screen(), UIScreenID::SessionOver);
  EXPECT_EQ(Sessions().GetTargetScore(), 144);

  Match().OnTossSelected(true, true);
  PlayRepeatedly("6", 23);
  // The chase stands level at 143 and must not be over yet. The wide then wins it, although no
  // legal ball was bowled.
  Play("4 1");
  EXPECT_THAT(heard.results, IsEmpty());
  Play("Wd");
  EXPECT_EQ(game.Screen(), UIScreenID::GameOver);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(Sessions().GetWinningTeamName(), "India");
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfWins, 1);
  EXPECT_THAT(ResultAchievements(heard.results[0]), Contains(AchievementNames::Rock_solid));
}

TEST_F(Innings, ATieIsADrawThatEarnsNothing) {
  Start(GameMode::Exibition, 1, true);
  Play("1 0 0 0 0 0");
  ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
  Settle();
  Play("0 0 0 0 0 1");
  EXPECT_EQ(Sessions().GetWinningTeamName(), "DRAW");
  ASSERT_EQ(heard.results.size(), 1u);
  // winningTeam names India even though the match is tied, so that field alone does not tell a
  // win. The name DRAW and the unchanged count of wins do.
  EXPECT_EQ(heard.results[0].winningTeam, Nation::India);
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfWins, 0);
  EXPECT_THAT(ResultAchievements(heard.results[0]), IsEmpty());
}

TEST_F(Innings, WinningAFinalCountsACup) {
  WorldCup::Instance()->StartTournament(Nation::India, 1);
  // Goes straight to the final without playing the earlier rounds.
  WorldCup::Instance()->currentState = TournamentStage::Finals;
  Start(GameMode::Tournament, 1, false);
  // Six dots leave a target of 1, so the single below wins the cup.
  PlayRepeatedly("0", kBallsPerOver);
  Match().OnTossSelected(true, true);
  EndBall("1");
  ASSERT_TRUE(game.Until([] { return Match().IsMatchOver(); }));
  EXPECT_EQ(Match().gameCompleteType, GameCompleteType::TournamentComplete);
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfTournamentCupWins, 1);
}

TEST_F(Innings, NobodyPlaysForBothSides) {
  // The custom team is picked from the nations' squads; it meets the nation that lent it the most men.
  DataManager& data = *DataManager::Instance();
  const std::vector<int> custom = data.GetPlayerIDsInTeam(Nation::Custom, true);
  Nation lender = Nation::None;
  std::ptrdiff_t lent = 0;
  for (const Nation nation : data.GetAvailableTeams(false)) {
    const std::vector<int> squad = data.GetPlayerIDsInTeam(nation, true);
    const auto shared = std::ranges::count_if(custom, [&](int id) { return Includes(squad, id); });
    // A nation must share strictly more men to replace the one found, so the first of equals
    // stays. The custom team is left out, as it shares everyone with itself.
    if (nation != Nation::Custom && shared > lent) std::tie(lender, lent) = std::tuple(nation, shared);
  }
  // With nobody shared, the checks below would pass without testing anything.
  ASSERT_GT(lent, 0) << "the fixture needs a side that shares men with the custom team";

  // The sides are chosen before Start, which builds their sessions.
  Game().teamA = Nation::Custom;
  Game().teamB = lender;
  Start(GameMode::Exibition, 5, true);
  const std::vector<int>& user = Sessions().BattingSide()->playerIDs;
  const std::vector<int>& other = Sessions().BowlingSide()->playerIDs;
  // The men taken out for playing on the user's side have to be replaced, so the eleven is still
  // full.
  ASSERT_EQ(Count(other), kPlayersPerSide);
  for (const int id : other) {
    EXPECT_FALSE(Includes(user, id)) << data.GetPlayerData(id)->name << " plays for both";
    // A replacement must not be somebody who is already in the side.
    EXPECT_EQ(std::ranges::count(other, id), 1);
  }
}

TEST_F(Innings, EachCaptainTossesForTheSideHePlaysFor) {
  // The custom team took the man who leads a nation's eleven, and meets that nation.
  DataManager& data = *DataManager::Instance();
  const std::vector<int> custom = data.GetPlayerIDsInTeam(Nation::Custom, true);
  const std::vector<Nation> nations = data.GetAvailableTeams(false);
  const auto led = std::ranges::find_if(nations, [&](Nation nation) {
    const std::vector<int> eleven = data.GetPlayerIDsInTeam(nation, true);
    // The first man of an eleven is its captain. The test for an empty list has to come first,
    // because front on an empty vector is undefined.
    return nation != Nation::Custom && !eleven.empty() && Includes(custom, eleven.front());
  });
  ASSERT_NE(led, nations.end()) << "the fixture needs a nation whose first man plays for the custom team";

  // The edition whose toss is acted out by the two captains.
  Game().projectSettings.gameType = GameType::Pendro;
  Game().teamA = Nation::Custom;
  Game().teamB = *led;
  Load(GameMode::Exibition, 5);
  ASSERT_EQ(Match().CurrentState(), State::IGS_Toss);
  const std::vector<TeamSession>& sides = Sessions().Sides();
  ASSERT_EQ(sides.size(), 2u);
  for (size_t side = 0; side < sides.size(); ++side) {
    // During the toss the first two fielders stand for the captains, in the same order as the
    // sides.
    const MyPlayer& captain = *PlayerManagement::Instance()->fielders[side];
    EXPECT_EQ(captain.playerId, sides[side].playerIDs.front()) << side;
    // With two sides, 1 - side is the other one.
    EXPECT_FALSE(Includes(sides[1 - side].playerIDs, captain.playerId))
        << captain.playerData->name << " tosses for the side he plays against";
  }
}

TEST_F(Innings, AHatTrickNeedsThreeBallsInARow) {
  Start(GameMode::Exibition, 5, false);
  // The wide breaks the first row of wickets. After the 0, two wickets end the over and the last W
  // opens the next, so that row is cut by the change of over.
  Play("W W Wd W 0 W W W");
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfHatTrickWickets, 0) << "nor can it span two overs";
  // These follow that opening wicket in the same over and make three in a row.
  Play("W W");
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfHatTrickWickets, 1);
}

TEST_F(Innings, InAChallengeTheNextBatsmanIsNeverOneAtTheCrease) {
  StoryModeManager::Instance()->StartStoryMode(false);
  Challenge& chapter = *StoryModeManager::Instance()->currentStoryChallenge;
  chapter.challengeType = ChallengeType::ScoreRuns;
  // Drops the match data, so the batting order has to come from the side itself.
  chapter.matchData.reset();
  AwaitStadium();
  Match().ClearScreens();
  Match().OnTossSelected(true, true);
  Settle();
  // Run-outs and a single mix up who is on strike, which is when the wrong man could be sent in.
  for (const char* wicket : {"R", "1", "R", "W"}) {
    EndBall(wicket);
    Settle();
    EXPECT_NE(Sessions().ActiveBatsmanID(), Sessions().RunnerBatsmanID());
  }
  // The two run-outs and the bowled wicket; the single adds none.
  EXPECT_EQ(Sessions().GetBattingTeamWicketsFallenCount(), 3);
}

TEST_F(Innings, ABowlingChallengeWithoutItsDataStillOpens) {
  StoryModeManager::Instance()->StartStoryMode(false);
  Challenge& chapter = *StoryModeManager::Instance()->currentStoryChallenge;
  chapter.challengeType = ChallengeType::TakeWickets;
  chapter.primaryConditions.wickets = 5;
  // Neither match data nor a player order is left, and the innings must open and count runs all
  // the same.
  chapter.matchData.reset();
  chapter.playerOrderList.clear();
  AwaitStadium();
  Match().ClearScreens();
  Match().OnTossSelected(false, true);
  Play("2");
  EXPECT_EQ(Sessions().GetScoreInfo(), "2/0");

  // Three men are too few for a full side. With nobody to send in, the active batsman becomes -1,
  // the mark for none.
  TeamSession tooFew(Nation::India, {1, 2, 3});
  tooFew.StartInnings(SessionType::Batting, false);
  tooFew.UpdatePlayer();
  EXPECT_EQ(tooFew.activeBatsmanID, -1);
}

TEST_F(Innings, SkippingPlaysItOutToTheInningsCard) {
  Start(GameMode::Exibition, 10, true);
  Play("4");
  // Has the rest of the innings played out without the user.
  Sessions().CompleteCurrentSession(false);
  ASSERT_TRUE(game.UntilScreen(UIScreenID::SessionOver)) << game.Failure();
  // Ten overs end after 60 balls unless ten wickets fall first.
  EXPECT_TRUE(Sessions().GetNumberOfBallsBowled() == 60 || Sessions().GetBattingTeamWicketsFallenCount() == 10);
  // Balls played out by the skip are announced one by one like the rest, together with the four
  // that was really played.
  EXPECT_EQ(heard.balls, Sessions().GetNumberOfBallsBowled());

  ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
  Settle();
  Sessions().CompleteCurrentSession(false);
  EXPECT_TRUE(game.UntilScreen(UIScreenID::GameOver)) << game.Failure();
}

// Online, each device keeps the opponent's eleven as the all-star side and its own as the custom one: over after over,
// both must pick the same man to bowl for the side in the field, whatever its players are.
TEST_F(Innings, OnlineBothDevicesPickTheSameBowlerForEachOver) {
  Game().gameMode = GameMode::MultiPlayer;
  const DataManager& data = *DataManager::Instance();
  // The eleven is drawn from different squads, so that the agreement does not rest on one set of
  // players.
  for (const Nation squadOf : {Nation::Custom, Nation::India, Nation::Australia}) {
    const std::vector<int> eleven = data.GetPlayerIDsInTeam(squadOf, true);
    ASSERT_EQ(eleven.size(), kPlayersPerSide);
    // Both sessions hold the same men in the same order and differ in the nation alone, which must
    // not sway the choice of bowler.
    TeamSession own(Nation::Custom, eleven), seenByOpponent(Nation::Taviq11, eleven);
    for (TeamSession* side : {&own, &seenByOpponent}) side->StartInnings(SessionType::Bowling, false);
    for (int over = 1; over <= 3; ++over) {
      ASSERT_EQ(own.activebowlerID, seenByOpponent.activebowlerID) << EnumName(squadOf) << ", over " << over;
      for (TeamSession* side : {&own, &seenByOpponent}) {
        side->UpdatePlayer();
        for (int ball = 0; ball < kBallsPerOver; ++ball) {
          // A legal ball with no runs and no byes, booked alike on both sides, so their records
          // stay equal from over to over.
          BallData dot;
          dot.SetBallData(side->activebowlerID, BallType::Valid, false);
          dot.SetBattingData(1);
          dot.SetScoreInfo(0, 0, ByesType::None);
          side->OnBallCompleted(dot);
        }
        side->SetDefaultPlayers();  // as the online match picks the next over's bowler
      }
    }
  }
}

TEST_F(Innings, AnOnlineMatchSurvivesUnknownPlayersAndLeavesOnce) {
  // Fills the opponent's eleven with an id that no player has; those ids must be gone from the
  // batting list once the match has started.
  NetworkEventManager::Instance()->otherPlayers.assign(kPlayersPerSide, 99999);
  Start(GameMode::MultiPlayer, 2, false);
  EXPECT_THAT(Sessions().GetTeamPlayersList(SessionType::Batting), Not(Contains(99999)));

  // Acts as if the opponent had dropped out in the middle of the match.
  NetworkEventManager::Instance()->opponentEvent = NetEvent::DISCONNECTED;
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MultiplayerExit)) << game.Failure();
  // The ball's next state neither covers the exit screen nor opens it again: it stays the only way on.
  Match().SetStateTo(State::IGS_GamePlay);
  game.Wait(1);
  EXPECT_EQ(game.Screen(), UIScreenID::MultiplayerExit) << "the exit screen was covered";
  // The button is pressed after the state change above, which proves that the exit screen still
  // works and leads to the menu.
  ASSERT_TRUE(game.Press("quitB")) << game.Failure();
  EXPECT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
}

}  // namespace
}  // namespace taviq
