/*
 * Plays matches to their end and checks the result screens: the wording, the buttons offered and
 * the coins paid. The ball scripts are chosen so that the totals decide a win, a loss, a tie or
 * the end of a day. Most tests then repeat a click or reopen a screen, because a reward or a
 * tournament result must be booked once however often that happens. Balances are read before the
 * payment and compared with the store afterwards.
 */
#include "content/screens/match/layouts.h"
#include "contests/custom_scores.h"
#include "framework/game_consts.h"
#include "hud/screens/game_complete.h"
#include "hud_fixture.h"
#include "match/test_match/test_match_data.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

class ResultTest : public HudTest {
 protected:
  void WinAfterTwoOvers() {
    Start(GameMode::Exibition, 2, true);
    // Each script holds twelve balls, so both sides bat two overs: 6 + 6 + 1 = 13 against 4.
    PlayOneOverEach("6 6 0 0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 0 0 0 4");
  }
};

TEST_F(ResultTest, AWinIsClaimedOnce) {
  const int coins = Store().GetCoins(), powerShots = Store().GetPowerShotsCount();
  const int reward = Game().projectSettings.twoOvers;
  Game().isInContest = true;
  WinAfterTwoOvers();
  for (const char* text : {"YOU WON!", "YOU HAVE WON THE MATCH", "IND 13-0 (2)      AUS 4-0 (2)"}) EXPECT_SHOWN(text);
  EXPECT_SHOWN(std::to_string(reward) + " Claim");
  EXPECT_EQ(Match().contestScores->highscore, 13);
  // The way out stays hidden until the reward is claimed.
  EXPECT_FALSE(Offers("Menu"));
  DO(Press("ClaimReward"));
  EXPECT_TRUE(Offers("Menu") && Offers("Retry"));

  // Goes to another screen and back, which opens the result again; the claim must not return with
  // it.
  UIScreenManager::Instance()->GoToScreen(UIScreenID::PostScreenShot);
  EXPECT_SHOWN("Your Score : 13");
  DO(Press("Back"));
  DO(UntilScreen(UIScreenID::GameOver));
  EXPECT_FALSE(Offers("ClaimReward"));
  EXPECT_EQ(Store().GetCoins(), coins + reward);
  EXPECT_EQ(Store().GetPowerShotsCount(), powerShots + 1);
}

TEST_F(ResultTest, SkippingAnInningsCostsCoinsAndHalfTheReward) {
  // Just the price of skipping, so the final balance is the halved reward alone.
  SetCoins(300);
  Start(GameMode::Exibition, 20, true);
  // An over of 1 + 4 + 1 + 2 makes 8 runs, nineteen make 152, and the last over adds 2: 154, which
  // sets a target of 155.
  PlayRepeatedly("1 0 4 0 1 2", 19);
  Play("0 0 0 0 0 2");
  EXPECT_SHOWN("India Scored 154 in 20");
  EXPECT_SHOWN(" Target : 155");
  DO(Press("GO_Continue"));
  Settle();
  PlayRepeatedly("0 0 0 0 0 0", 17);  // Leaves the rest of the chase no chance.
  EXPECT_SHOWN("Skip Innings \n300 COINS");
  DO(Press("SkipInnings"));
  // The remaining balls still have to be played out, hence the longer limit.
  DO(UntilScreen(UIScreenID::GameOver, 300));
  DO(Press("ClaimReward"));
  EXPECT_EQ(Store().GetCoins(), Game().projectSettings.twentyOvers / 2);
}

TEST_F(ResultTest, ATieAndALossPayNothingAndOfferNoBat) {
  Start(GameMode::Exibition, 1, true);
  PlayOneOverEach("1 0 0 0 0 0", "0 0 0 0 0 1");
  EXPECT_SHOWN("MATCH DRAW!");
  EXPECT_SHOWN("IT's A TIE");
  EXPECT_FALSE(Offers("ClaimReward"));
  DO(Press("Retry"));

  AwaitStadium();
  Match().OnTossSelected(true, true);
  Settle();
  // One run sets a target of 2, so the first ball of the chase, a four, ends the match.
  PlayOneOverEach("1 0 0 0 0 0", "4");
  EXPECT_SHOWN("YOU LOST!");
  EXPECT_FALSE(Offers("ToStore") || Offers("ClaimReward"));
  // The first back asks about leaving, the second withdraws the question and returns to the
  // result.
  game.Back();
  EXPECT_TRUE(Offers("ExitYes"));
  game.Back();
  EXPECT_TRUE(Offers("Menu"));
}

TEST_F(ResultTest, ATournamentBooksAResultOnce) {
  WorldCup& cup = *WorldCup::Instance();
  cup.StartTournament(Nation::India, 1);
  Start(GameMode::Tournament, 1, true);
  PlayOneOverEach("6 0 0 0 0 0", "0 0 0 0 0 0");
  EXPECT_SHOWN("200 Claim");
  DO(Press("ClaimReward"));

  GameComplete& result = ScreenOf<GameComplete>(UIScreenID::GameOver);
  // Every one of these clicks could book the match again, yet one match may be counted.
  for (const char* button : {"Next", "Next", "Menu"}) result.OnClick(*result.GetButton(button));
  const TeamStats* line = cup.poolATable.Find(Nation::India);
  // The team can be drawn into either pool, so both tables are searched.
  if (!line) line = cup.poolBTable.Find(Nation::India);
  EXPECT_EQ(line->matchesPlayed, 1);
}

TEST_F(ResultTest, TheFinalIsBookedOnce) {
  WorldCup& cup = *WorldCup::Instance();
  cup.StartTournament(Nation::India, 1);
  // Wins the earlier rounds on paper, 30 runs to 1, against whoever is the current opponent. The
  // loop relies on these wins leading to the final.
  while (cup.currentState != TournamentStage::Finals) {
    cup.OnMatchComplete({{Nation::India, 30, 0, 6, false}, {Game().teamB, 1, 0, 6, true}});
  }

  Start(GameMode::Tournament, 1, true);
  PlayOneOverEach("6 0 0 0 0 0", "0 0 0 0 0 0");
  EXPECT_SHOWN("TOURNAMENT WON!");
  EXPECT_SHOWN("1000 Claim");
  // A copy of the progress after the final is booked; claiming and leaving must not change it.
  const TournamentProgress booked = cup;
  DO(Press("ClaimReward"));
  DO(Press("Menu"));
  EXPECT_TRUE(booked == cup);
  EXPECT_EQ(cup.winningTeams, std::vector{Nation::India});
}

TEST_F(ResultTest, TheEndOfADayKeepsTheInningsInProgress) {
  Start(GameMode::TestMatch, 2, true);
  PlayRepeatedly("1 0 0 0 0 0", 2);
  EXPECT_SHOWN("Day1 Completed");
  // The day ends with the innings still open, so the session has to be stored for the next day.
  // Declaring ends the innings and empties the store.
  EXPECT_NE(SaveManager::GetString(Prefs::kSession), "");
  DO(Press("GO_Continue"));
  Settle();
  EXPECT_SHOWN("Day2");

  Play("4");
  DO(Press("DeclareInnings"));
  DO(UntilScreen(UIScreenID::SessionOver));
  EXPECT_EQ(SaveManager::GetString(Prefs::kSession), "");
}

TEST_F(ResultTest, ThePlainResultScreenPaysOnceHoweverOftenItOpens) {
  WinAfterTwoOvers();
  // Read after the match, so the 20 coins of this screen are all that may be added.
  const int coins = Store().GetCoins();
  SceneObject& screen = content::GameOverLayout().Build(UIScreenManager::Instance()->Object());
  screen.Get<UIScreen>()->SetOpen(true);
  DO(Press("Claim"));
  // Switching the object off and on and opening it anew are two ways to reopen the screen, and
  // neither may offer the claim again.
  screen.SetActive(false);
  screen.SetActive(true);
  screen.Get<UIScreen>()->SetOpen(true);
  EXPECT_FALSE(Offers("Claim"));
  EXPECT_TRUE(Offers("GO_Quit"));
  EXPECT_EQ(Store().GetCoins(), coins + 20);
}

}  // namespace
}  // namespace taviq
