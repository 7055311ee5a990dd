/*
 * Plays the tournaments through their screens, from the draw and the match fee to league matches,
 * knock-outs, rewards and restarts. The helpers nest: Choose within Draw within Enter sets a
 * tournament up, and GoToToss within PlayMatch within WinMatch plays a match. Tests compare what
 * the screens offer with the progress in Cup() and the purse in Coins(), and use Restart to cut a
 * run short. Where earlier matches don't matter, results are booked straight into Cup(). The
 * Brackets tests run without the game, on a TournamentProgress filled in by hand.
 */
#include "frontend/tournament/tournament.h"

#include "data/data_manager.h"
#include "drive/autoplay.h"
#include "engine/core/ranges.h"
#include "engine/scene/scenes.h"
#include "frontend/tournament/brackets.h"
#include "frontend/tournament/leagues_screen.h"
#include "frontend/tournament/progress_screens.h"
#include "menu_fixture.h"
#include "mode_screen_fixture.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

using enum Nation;
using testing::ElementsAre;
using Stage = TournamentStage;
using Type = TournamentType;

class Tournaments : public ModeScreenTest {
 protected:
  using ModeScreenTest::ModeScreenTest;

  static WorldCup& Cup() { return *WorldCup::Instance(); }

  // Starts from the main menu. The button is found by the type's enum value, so kTypeButtons has
  // to keep the enum's order. With a tournament in store the next page offers "Continue",
  // otherwise the choice of a team.
  void Choose(Type type) { Press({"spBtnTournament", Tournament::kTypeButtons[ToInt(type)]}); }
  /// From the main menu to the board, with the first side and the fewest overs.
  void Draw(Type type) {
    Choose(type);
    Press({"ChooseZorlTeam", "TeamSelection_Next"});
    if (type != Type::WorldT20Cup) Press({"NextScreen"});
  }
  void Enter(Type type) {
    Draw(type);
    Press({"LeagueSelection_next"});
  }
  // Places count from 1, so pool "A" is looked up as "Leauges_A1", "Leauges_A2" and so on; a
  // hidden slot adds 0.
  static int SlotsShown(const std::string& pool) {
    int shown = 0;
    for (int place = 1; place <= Tournament::kSlotsPerPool; ++place)
      shown += IsShown("Leauges_" + pool + std::to_string(place));
    return shown;
  }
  // A row's object is named after its state, such as "PLAY" or "LOCKED", so the names in child
  // order give the state of the player's matches.
  static std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (const SceneObject* row : Page().Find("Content")->Children()) names.push_back(row->name);
    return names;
  }

  void AwaitFirstScreen() {
    constexpr std::array kFirst = {Screen::LeaguesScreen, Screen::Tournaments_SemiFinal,
                                   Screen::Tournaments_MatchCenter};
    ASSERT_TRUE(game.Until([&] { return Includes(kFirst, game.Screen()); })) << game.Failure();
  }
  /// Through whatever a stadium shows first.
  void GoToToss() {
    AwaitFirstScreen();
    // The screen is read again after the press, because the leagues screen can lead to the
    // semi-final page. The league fee must be in the purse or already paid: a player who is short
    // is offered a video here, and the steps below would fail.
    if (game.Screen() == Screen::LeaguesScreen) Press({Cup().currentState == Stage::Leauges ? "PLAY" : "Next_Final"});
    if (game.Screen() == Screen::Tournaments_SemiFinal) Press({"Next"});
    ASSERT_EQ(TextOf("MatchCenter_Txt"), Cup().currentState == Stage::Finals ? "Finals" : "Match Center");
    Press({"Next"});
    Reach(Screen::Toss);
  }
  /// One over a side, the player's first, in which every ball has the same outcome.
  void PlayMatch(std::string_view own, std::string_view theirs) {
    GoToToss();
    // Shortens this match alone; the length that the tournament was drawn with, Cup().numOfOvers,
    // is not touched.
    Game().numberOfOvers = 1;
    Match().OnTossSelected(true, true);
    PlayOut(own);
    // The change of innings has to be over before the second side's balls can be played out, so
    // Autoplay carries the game to the next delivery.
    Autoplay(game, Skill::novice).PlayUntil([] { return Match().CurrentState() == State::IGS_GamePlay; });
    PlayOut(theirs);
    Reach(Screen::GameOver);
  }
  void WinMatch() { PlayMatch("1", "0"); }
  /// Books wins for the player until the tournament has come this far.
  static void WinUntil(Stage stage) {
    while (Cup().currentState != stage) Cup().OnMatchComplete({{Game().teamA, 50, 0, 18}, {Game().teamB, 20, 5, 18}});
  }
};

TEST_F(Tournaments, TheLeagueLeadsFromTheDrawThroughItsFeeToTheToss) {
  // "NextTeam" and "OversNext" each move one step off the defaults, which shows that the player's
  // choices reach the tournament.
  Press({"spBtnZorl", "ChooseZorlTeam", "NextTeam", "TeamSelection_Next", "OversNext", "NextScreen"});
  EXPECT_EQ(Cup().userNation, KolkataComets);
  EXPECT_NE(Cup().numOfOvers, 3);
  EXPECT_EQ(SlotsShown("A"), 5);
  EXPECT_EQ(SlotsShown("B"), 3);
  EXPECT_FALSE(IsShown("PoolAtxt"));

  Press({"LeagueSelection_next"});
  Reach(Screen::LeaguesScreen);
  std::vector<std::string> rows(14, "LOCKED");
  rows.front() = "PLAY";
  EXPECT_EQ(Rows(), rows);
  Press({"PointsTable"});
  // Opened from the league, the table is left by going back; the one that follows a match has a
  // "Next".
  EXPECT_FALSE(game.CanPress("Next"));
  Back();

  const int coins = Coins();
  GoToToss();
  EXPECT_EQ(Coins(), coins - 100);
}

TEST_F(Tournaments, TheBackKeyRetracesTheSetUpOneStepAtATime) {
  Draw(Type::AsiaCup);
  Press({"PointsTable", "Back"});
  // Each control stands for the screen that it is on, from the board back to the choice of
  // competition, so five steps back from the board end on the main menu.
  for (const char* control :
       {"LeagueSelection_next", "NextScreen", "TeamSelection_Next", "ChooseZorlTeam", "zorlBtn"}) {
    EXPECT_TRUE(game.CanPress(control)) << control;
    Back();
  }
  EXPECT_EQ(game.Screen(), Screen::MainMenu);

  // A competition that the main menu opens directly leads straight back, and leaves no trace.
  Press({"spBtnZorl", "zorlBack", "Options", "Back"});
  EXPECT_EQ(game.Screen(), Screen::MainMenu);
  Press({"spBtnTournament"});
  EXPECT_TRUE(game.CanPress("worldCupBtn"));
}

TEST_F(Tournaments, ACustomTeamJoinsOnlyTheCompetitionThatItWasMadeFor) {
  const auto finishSquad = [this] {
    Game().previousStateParamaeter = Tournament::kCustomTeamReady;
    Open(Screen::TournamentOverScreen);
    Press({"NextScreen"});
  };
  // No competition has been chosen yet, so a finished squad must not start one. The next press
  // relies on the list of competitions being up afterwards.
  finishSquad();
  EXPECT_EQ(Cup().currentState, Stage::None);

  Press({"zorlBtn", "CreateMyTeam"});
  finishSquad();
  EXPECT_EQ(Cup().userNation, Custom);
  // The league's eight sides, 5 and 3 on the board, and the custom team make 9.
  EXPECT_EQ(SlotsShown("A") + SlotsShown("B"), 9);
}

TEST_F(Tournaments, TheBoardShowsAllSixSidesOfAPendroPool) {
  options.edition = "Pendro";
  Restart();
  Draw(Type::WorldCup);
  EXPECT_EQ(SlotsShown("A"), 6);
  EXPECT_EQ(SlotsShown("B"), 6);
}

TEST_F(Tournaments, FixturesShowEachResultAndADrawNamesNoWinner) {
  Draw(Type::Wexbar);
  const Nation own = Cup().userNation;
  // 30 to 20 is a win, 20 to 30 a loss and 30 to 30 a draw. They are booked before the leagues
  // screen opens, and teamB is read afresh for each booking.
  Cup().OnMatchComplete({{own, 30}, {Game().teamB, 20}});
  Cup().OnMatchComplete({{Game().teamB, 30}, {own, 20}});
  Cup().OnMatchComplete({{own, 30}, {Game().teamB, 30}});
  Press({"LeagueSelection_next"});
  Reach(Screen::LeaguesScreen);
  std::vector<std::string> rows = Rows();
  rows.resize(5);
  EXPECT_THAT(rows, ElementsAre("WON", "LOST", "DRAW", "PLAY", "LOCKED"));
  // Finds a row by its state, which is enough here because "WON" and "DRAW" each occur once.
  const auto resultOf = [](const char* row) { return Page().Find(row)->Find("resultTxt")->Get<ui::Text>()->GetText(); };
  EXPECT_THAT(resultOf("WON"), testing::StartsWith(Game().GetTeamDisplayName(own) + "\nWon\n"));
  EXPECT_THAT(resultOf("DRAW"), testing::HasSubstr("\nVS\n"));
  EXPECT_THAT(TextOf("matchCount"), testing::StartsWith("Matches : 3/14    Position :"));
}

TEST_F(Tournaments, OnlyAWatchedVideoPaysTheFeeOfAPlayerWhoIsShortOfCoins) {
  // Leaves the purse one coin short of the fee of 100, whatever it held.
  StoreManager::Instance()->AddCoins(99 - Coins());
  Enter(Type::Zorl);
  Reach(Screen::LeaguesScreen);
  Press({"PLAY"});
  EXPECT_FALSE(game.CanPress("WatchVideo")) << "offline";
  Back();

  // No video can be watched offline, so the screen is told the outcome directly. The cast throws
  // unless the leagues screen is the current one.
  auto& screen = dynamic_cast<LeaguesScreen&>(Page());
  screen.OnWatchingVideoAd(false);
  Press({"VideoFailOk"});
  EXPECT_TRUE(game.CanPress("PLAY"));
  screen.OnWatchingVideoAd(true);
  Press({"VideoOk"});
  EXPECT_EQ(game.Screen(), Screen::Tournaments_MatchCenter);
  EXPECT_EQ(Coins(), 99);
}

TEST_F(Tournaments, AMatchCutShortIsPlayedAgainForTheFeeAlreadyPaid) {
  Enter(Type::Zorl);
  // The test depends on such a draw: at index 0 nothing would be stored yet, and the restart would
  // give the fee back.
  ASSERT_GT(Cup().leaugeIndex, 0) << "this draw is stored before the player's first match";
  const int coins = Coins();
  GoToToss();
  Restart();  // as after a crash in the middle of the match
  EXPECT_EQ(Coins(), coins - 100);
  Choose(Type::Zorl);
  Press({"Continue"});
  Reach(Screen::LeaguesScreen);
  // Looks the label up at each call, because it is read on two separate visits to the screen.
  const auto fee = [] { return Page().Find("PLAY")->Find("MatchFeeCoins")->Get<ui::Text>()->GetText(); };
  EXPECT_EQ(fee(), "PAID");
  EXPECT_FALSE(Page().Find("PLAY")->Find("FeeCoin")->IsActive());
  WinMatch();
  EXPECT_EQ(Coins(), coins - 100);

  // The next match has a fee of its own.
  Press({"ClaimReward", "Next", "Next"});
  Reach(Screen::LeaguesScreen);
  EXPECT_EQ(fee(), "100");
  GoToToss();
  // Fee, reward and the next fee cancel out: from 500 coins the purse would go to 400, 600 and
  // back to 500.
  EXPECT_EQ(Coins(), coins - 100 + 200 - 100);
}

TEST_F(Tournaments, TheFeeOfAMatchWhoseTournamentWasNeverStoredComesBack) {
  // A draw that opens with the player's match is stored only with that match's result.
  Draw(Type::Zorl);
  // Draws again with one side after another until the player's match comes first, deleting the old
  // tournament before each new start. The assertion below catches the case in which no side gets
  // such a draw.
  for (const Nation side : DataManager::Instance()->GetZorlTeams()) {
    if (Cup().leaugeIndex == 0) break;
    Cup().DeleteTournamentData();
    Cup().StartTournament(side, Cup().numOfOvers);
  }
  ASSERT_EQ(Cup().leaugeIndex, 0);
  const int coins = Coins();
  Press({"LeagueSelection_next"});
  GoToToss();
  EXPECT_EQ(Coins(), coins - 100);
  Restart();
  EXPECT_EQ(Coins(), coins);
  Choose(Type::Zorl);
  EXPECT_TRUE(game.CanPress("ChooseZorlTeam"));
}

TEST_F(Tournaments, AWinIsPaidOnceWhetherItWasClaimedBeforeACrashOrNot) {
  Enter(Type::Zorl);
  int coins = Coins();
  WinMatch();
  Press({"ClaimReward"});
  Restart();
  EXPECT_EQ(Coins(), coins - 100 + 200);

  coins = Coins();
  Choose(Type::Zorl);
  Press({"Continue"});
  WinMatch();
  // The reward is left unclaimed, so only the fee shows. The next launch pays the 200, and the one
  // after it must not pay again.
  EXPECT_EQ(Coins(), coins - 100);
  Restart();  // as after a crash on the result screen
  EXPECT_EQ(Coins(), coins - 100 + 200);
  Restart();
  EXPECT_EQ(Coins(), coins - 100 + 200);
  EXPECT_EQ(Cup().poolATable.Find(Cup().userNation)->matchesWon, 2);
}

TEST_F(Tournaments, TheMatchFeePopUpTakesItsFeeOnlyWhenThereIsEnoughAndClosesInOneStep) {
  Enter(Type::Zorl);
  Reach(Screen::LeaguesScreen);
  // Inactive objects are included in the search, since the pop-up need not be showing yet.
  SceneObject& popUp = *scenes::Find("MatchFeePopUp", Inactive::Include);
  const auto open = [&] {
    popUp.SetActive(true);
    game.Wait(kSettleSeconds);
  };
  const auto text = [&](const char* label) { return popUp.Find(label)->Get<ui::Text>()->GetText(); };
  open();
  EXPECT_EQ(text("FeeCoins"), "50");
  EXPECT_EQ(text("RewardCoins"), "100");

  // The pop-up asks 50, not the 100 of "PLAY": with 49 coins "Pay" changes nothing, and with one
  // more it takes them all and goes on.
  StoreManager::Instance()->AddCoins(49 - Coins());
  Press({"Pay"});
  EXPECT_TRUE(popUp.ActiveSelf());
  EXPECT_EQ(Coins(), 49);
  // First the back key, then the pop-up's own button. Either must close the pop-up and nothing
  // more, without leaving the screen or asking about an exit. Reopening it readies the next pass,
  // and the "Pay" after the loop.
  for (const bool isKey : {true, false}) {
    isKey ? Back() : Press({"Back"});
    EXPECT_FALSE(popUp.ActiveSelf());
    EXPECT_EQ(game.Screen(), Screen::LeaguesScreen);
    EXPECT_FALSE(game.CanPress("ExitYes"));
    open();
  }

  StoreManager::Instance()->AddCoins(1);
  Press({"Pay"});
  EXPECT_FALSE(popUp.ActiveSelf());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(game.Screen(), Screen::Tournaments_MatchCenter);
  EXPECT_TRUE(UIScreenManager::Instance()->considerDeviceBackBtn) << "the back key is the screens' again";
}

/// Launched as a player launches it, with the adverts that a connected game is served.
using LeagueFee = OnlineMenuTest;

TEST_F(LeagueFee, AVideoWatchedToItsEndPaysTheFeeAndTheMatchGoesOn) {
  constexpr float kWholeVideoSeconds = 6;
  const auto coins = [] { return StoreManager::Instance()->GetCoins(); };
  // 40 coins do not cover the fee, so "PLAY" brings up the offer of a video. The same 40 are left
  // at the end, as the video pays.
  StoreManager::Instance()->AddCoins(40 - coins());
  Press({"spBtnZorl", "ChooseZorlTeam", "TeamSelection_Next", "OversNext", "NextScreen", "LeagueSelection_next"});
  Reach(Screen::LeaguesScreen);
  Press({"PLAY", "WatchVideo", "AdClose"});
  EXPECT_TRUE(game.Shows("WATCHING VIDEO IS UNSUCCESSFULL"));
  Back();
  EXPECT_TRUE(game.CanPress("PLAY"));

  Press({"PLAY"});
  ASSERT_TRUE(game.Until([this] { return game.CanPress("WatchVideo"); })) << "another video is loaded";
  Press({"WatchVideo"});
  game.Wait(kWholeVideoSeconds);
  EXPECT_TRUE(game.Shows("YOU HAVE SUCCESSFULLY PAID THE MATCH FEE"));
  Press({"VideoOk", "Next"});
  Reach(Screen::Toss);
  EXPECT_EQ(coins(), 40);
}

TEST_F(Tournaments, LosingEveryPoolMatchEndsInTheKnockOutNotice) {
  Enter(Type::WorldCup);
  for (int match = 0; match < 4; ++match) {
    PlayMatch("0", "1");
    Press({"Next"});
    if (game.Screen() == Screen::PointTable) Press({"Next"});
  }
  EXPECT_TRUE(game.UntilText("KNOCKED OUT")) << game.Failure();
  Press({"Menu"});
  Reach(Screen::MainMenu);
  Choose(Type::WorldCup);
  EXPECT_TRUE(game.CanPress("ChooseZorlTeam"));
}

TEST_F(Tournaments, TheKnockOutResultBooksAndPaysOnceAndLeadsToTheTable) {
  Draw(Type::WorldT20Cup);
  // WinUntil stops when the stage is reached, so it may be asked only for a stage that the
  // competition passes through.
  WinUntil(Stage::SemiFinals);
  Press({"LeagueSelection_next"});
  WinMatch();
  // Read after the fee was paid, so the 500 expected at the end is the prize alone.
  const int coins = Coins();
  Open(Screen::Tournaments_WorldCupWin);
  // A copy, so that the progress after the second visit can be compared with that after the first.
  const TournamentProgress booked = Cup();
  EXPECT_EQ(booked.currentState, Stage::Finals);
  Press({"Claim", "Next"});
  EXPECT_EQ(game.Screen(), Screen::PointTable);

  Open(Screen::Tournaments_WorldCupWin);
  EXPECT_FALSE(game.CanPress("Claim"));
  EXPECT_TRUE(Cup() == booked);
  EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(Tournaments, ATiedSemiFinalIsPlayedAgain) {
  Draw(Type::AsiaCup);
  WinUntil(Stage::SemiFinals);
  const TournamentProgress before = Cup();
  Press({"LeagueSelection_next"});
  PlayMatch("1", "1");
  Open(Screen::Tournaments_WorldCupWin);
  Press({"ReMatch"});
  Reach(Screen::Tournaments_SemiFinal);
  EXPECT_TRUE(Cup() == before);
}

class BracketScreen : public Tournaments, public testing::WithParamInterface<std::tuple<Type, KnockOutShape, int>> {};

TEST_P(BracketScreen, FillsEveryPlaceThatIsTakenOnTheBoardOfItsShape) {
  const auto [type, shape, taken] = GetParam();
  Draw(type);
  WinUntil(Stage::Finals);
  Press({"LeagueSelection_next"});
  AwaitFirstScreen();
  Open(Screen::Tournaments_MatchesInfoCenter);

  const char* board = TournamentMatchInfo::kBoards[ToInt(shape)];
  // Comparing pointers is enough, because `board` was taken from the same array.
  for (const char* each : TournamentMatchInfo::kBoards) EXPECT_EQ(IsShown(each), each == board) << each;
  int filled = 0;
  // The smaller boards lack some of the 14 numbers; Find returns null for those and they are
  // passed over. A place is filled when its "Open" mark is hidden.
  for (int slot = 0; slot < 14; ++slot)
    if (const SceneObject* place = Page().Find(board)->Find("Slot" + std::to_string(slot)))
      filled += !place->Find("Open")->IsActive();
  EXPECT_EQ(filled, taken);
  EXPECT_FALSE(game.Shows("None"));
}

// The last number is the places taken when the final is due: 8 + 4 + 2 = 14 from the
// quarter-finals, 4 + 2 = 6 from the semi-finals, and four ties of two sides, 8, in the play-off.
INSTANTIATE_TEST_SUITE_P(Each, BracketScreen,
                         testing::Values(std::tuple(Type::WorldT20Cup, KnockOutShape::QuarterFinals, 14),
                                         std::tuple(Type::AsiaCup, KnockOutShape::SemiFinals, 6),
                                         std::tuple(Type::Zorl, KnockOutShape::PlayOff, 8)),
                         [](const auto& run) { return EnumName(std::get<0>(run.param)); });

class WholeTournament : public Tournaments, public testing::WithParamInterface<Type> {
 protected:
  /// From the draw until the player is out or has played the final, with a restart after the second match.
  void PlayThrough(const std::function<void()>& playMatch) {
    Enter(GetParam());
    stages.clear();
    // An ASSERT that fails in a helper leaves that helper alone, so HasFailure is what keeps a
    // broken run from looping on.
    while (Cup().currentState != Stage::None && !HasFailure()) {
      // Noted before the match, whose result can move the tournament to another stage.
      stages.push_back(Cup().currentState);
      playMatch();
      if (game.CanPress("ClaimReward")) Press({"ClaimReward"});
      if (Cup().currentState == Stage::None) break;
      Press({game.CanPress("ReMatch") ? "ReMatch" : "Next"});
      // The restart compares the points table on the screen with the restored one, so it comes
      // before "Next" would leave the table.
      if (Count(stages) == 2) {
        RestartAndContinue();
      } else if (game.Screen() == Screen::PointTable) {
        Press({"Next"});
      }
    }
    Press({"Menu"});
    Reach(Screen::MainMenu);
  }

  void RestartAndContinue() {
    const std::vector<std::string> table = game.Dump().texts;
    Restart();
    Choose(GetParam());
    Press({"PointsTable"});
    std::vector<std::string> restored = game.Dump().texts;
    // The table opened from the menu lacks the "Next" button, whose label comes last after a
    // match. The lists are compared in order, so it is added at the end.
    restored.push_back("NEXT");
    EXPECT_EQ(restored, table);
    Press({"Back", "Continue"});
  }

  std::vector<Stage> stages;  ///< Of each match played.
};

TEST_P(WholeTournament, IsWonThroughItsScreensWithARestartInTheMiddle) {
  const int coins = Coins();
  PlayThrough([this] { WinMatch(); });
  EXPECT_THAT(Cup().winningTeams, ElementsAre(Cup().userNation));

  // League matches; and the prizes for those, the knock-outs and the final, less the fees.
  constexpr std::pair<int, int> kExpected[] = {{4, 2300}, {14, 2900}, {14, 2900}, {4, 2800}, {7, 2900}};
  // Indexed by the type's enum value, so a new type needs its row in the same place. In the Zorl
  // league 14 wins, at 200 less the fee of 100, make 1400 of the 2900; the other 1500 come from
  // the later stages.
  const auto [leagueMatches, profit] = kExpected[ToInt(GetParam())];
  EXPECT_EQ(std::ranges::count(stages, Stage::Leauges), leagueMatches);
  EXPECT_EQ(Coins() - coins, profit);
}

TEST_P(WholeTournament, DISABLED_IsPlayedBallByBallToTheFinal) {
  constexpr int kMostTries = 6;
  // GoogleTest skips this test unless disabled tests are asked for. PlayThrough ends on the main
  // menu, where the next try can start, and `stages` then tells of the latest try. The coins cover
  // 14 matches at 100.
  for (int tries = 0; tries < kMostTries && !Includes(stages, Stage::Finals) && !HasFailure(); ++tries) {
    StoreManager::Instance()->AddCoins(1400);  // a season's fees
    PlayThrough([this] {
      GoToToss();
      ASSERT_TRUE(Autoplay(game, Skill::expert, stages.size()).Play()) << game.Failure();
      Reach(Screen::GameOver);
    });
  }
  EXPECT_THAT(stages, testing::Contains(Stage::Finals));
}

INSTANTIATE_TEST_SUITE_P(Each, WholeTournament, testing::ValuesIn(EnumValues<Type>()),
                         [](const auto& run) { return EnumName(run.param); });

TEST(Brackets, ThePlayOffFillsAsItsStagesGoBy) {
  TournamentProgress cup;
  cup.quarters = {India, England, Oman, Pakistan};
  const auto laterTies = [&](Stage stage) {
    cup.currentState = stage;
    const std::vector<BracketTie> ties = PlayOffBracket(cup);
    return std::vector{ties[2].sides, ties[3].sides};
  };
  EXPECT_THAT(laterTies(Stage::Quarters), ElementsAre(Fixture{}, Fixture{}));
  cup.results = {{{England, 9}, {India, 1}}};
  // England beat India 9 to 1 in the first tie. The loser gets a second chance in the third tie,
  // and the winner waits in the last.
  EXPECT_THAT(laterTies(Stage::Quarters), ElementsAre(Fixture{India, None}, Fixture{England, None}));
  cup.leauges = {{Oman, India}};
  cup.winningTeams = {Oman, England, India};
  EXPECT_THAT(laterTies(Stage::SemiFinals), ElementsAre(Fixture{Oman, India}, Fixture{England, None}));
  cup.semifinals = {Oman, India, None, None};
  cup.leauges = {{England, Oman}};
  // `leauges` now holds the final's pair, so the sides of the third tie stand in `semifinals`.
  EXPECT_THAT(laterTies(Stage::Finals), ElementsAre(Fixture{Oman, India}, Fixture{England, Oman}));

  // Slot indices are positions on the board and not a running count: 8 occurs although a play-off
  // fills eight places.
  std::vector<int> marked;
  for (const BracketSlot& slot : BracketSlots(cup))
    if (slot.wentThrough) marked.push_back(slot.index);
  EXPECT_THAT(marked, ElementsAre(0, 2, 8));
}

TEST(Brackets, QuarterFinalistsStayBesideTheSidesThatTheyMet) {
  TournamentProgress cup;
  cup.currentState = Stage::SemiFinals;
  cup.quarters = {India, England, Oman, Pakistan, Australia, SriLanka, Zimbabwe, HongKong};
  // Entry i of the eight meets entry i + 4: the second tie pairs England, at 1, with SriLanka, at
  // 5, and they take slots 2 and 3.
  EXPECT_EQ(WorldT20Bracket(cup)[1], (BracketTie{"Quarters2", {England, SriLanka}}));
  EXPECT_EQ(BracketSlots(cup)[2].team, England);
  EXPECT_EQ(BracketSlots(cup)[3].team, SriLanka);
}

}  // namespace
}  // namespace taviq
