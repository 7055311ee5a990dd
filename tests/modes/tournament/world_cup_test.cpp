/*
 * Takes tournaments from the draw to the title by passing made-up results to OnMatchComplete, so
 * no ball is played. The cup and the tests share the GameManager, whose teamA is the player's side
 * and teamB the next opponent, and the saved data, from which a newly built WorldCup picks up an
 * earlier one's progress and fees. A cup needs StartTournament or ContinueTournament before it can
 * take a result. The rest covers the stored text, team ratings, the points table and simulated
 * fixtures.
 */
#include "modes/tournament/world_cup.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "framework/game_manager.h"
#include "modes/tournament/tournament_format.h"

namespace taviq {
namespace {

using Stage = TournamentStage;
using Type = TournamentType;
using testing::ElementsAre;

// Must match the key that WorldCup loads from, or the broken texts written below would never be
// read.
constexpr const char* kWorldCupKey = "_T0UR^@^^E^T$_";

// The side named first batted first and the other one chased. The default of 30 balls is five full
// overs, which fits the 5 passed to PointsTable::Record.
MatchResult Result(Nation winner, int runs, Nation loser, int runsAgainst, int balls = 30) {
  return {{winner, runs, 2, balls, false}, {loser, runsAgainst, 5, balls, true}};
}

class WorldCupTest : public testing::Test {
 protected:
  // The teams are read at the moment of the call, so each result fits the fixture that the cup has
  // just set up.
  MatchResult Win() const { return Result(game.teamA, 120, game.teamB, 20); }
  MatchResult Loss() const { return Result(game.teamB, 120, game.teamA, 20); }
  // With equal scores, the place as winner means nothing.
  MatchResult Tie() const { return Result(game.teamA, 50, game.teamB, 50); }

  Engine engine;
  GameManager& game = *GameManager::Instance();
};

TEST_F(WorldCupTest, EveryCompetitionCanBeWonWithARestartAfterEachMatch) {
  struct Case {
    Type type;
    GameType edition;
    Nation side;
    std::vector<int> fixturesByStage;
  };
  // The numbers are the fixtures in each stage, down to the single final. 28, for example, is
  // eight sides meeting once, 8 × 7 / 2, and 56 is eight sides meeting twice.
  const Case cases[] = {{Type::WorldCup, GameType::Taviq, Nation::India, {20, 2, 1}},
                        {Type::WorldCup, GameType::Pendro, Nation::Custom, {30, 4, 2, 1}},
                        {Type::WorldT20Cup, GameType::Taviq, Nation::Custom, {20, 4, 2, 1}},
                        {Type::WorldT20Cup, GameType::Pendro, Nation::England, {20, 2, 1}},
                        {Type::AsiaCup, GameType::Taviq, Nation::Custom, {28, 2, 1}},
                        // The qualifier's winner goes straight to the final.
                        {Type::Zorl, GameType::Taviq, Nation::Custom, {72, 2, 1}},
                        {Type::Wexbar, GameType::Taviq, Nation::HobartRiders, {56, 2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type) + " in " + EnumName(c.edition));
    game.projectSettings.gameType = c.edition;
    auto cup = std::make_unique<WorldCup>(c.type);
    cup->StartTournament(c.side, 3);
    std::vector<int> fixturesByStage;
    for (Stage stage = Stage::None; cup->currentState != Stage::None;) {
      // exchange stores the current stage and returns the one before, so the count is taken once
      // per stage, at its first match. `stage` starts as None, which makes the opening stage count
      // too.
      if (std::exchange(stage, cup->currentState) != stage) fixturesByStage.push_back(Count(cup->leauges));
      ASSERT_EQ(game.teamA, c.side);
      ASSERT_EQ(game.numberOfOvers, 3);
      ASSERT_TRUE(cup->leauges[cup->leaugeIndex].Involves(game.teamB));
      cup->OnMatchComplete(Win());
      if (cup->currentState == Stage::None) break;

      const std::string before = cup->ToText();
      // Cleared so that the checks can tell who sets the teams: the constructor must leave them
      // alone, and ContinueTournament must fill them in again.
      game.teamA = game.teamB = Nation::None;
      // The new cup is built before the old one is destroyed, so what it loads was stored by
      // OnMatchComplete and not by a destructor.
      cup = std::make_unique<WorldCup>(c.type);
      ASSERT_EQ(game.teamA, Nation::None) << "loading must not disturb another mode's set-up";
      cup->ContinueTournament();
      ASSERT_EQ(cup->ToText(), before);
    }
    EXPECT_EQ(fixturesByStage, c.fixturesByStage);
    EXPECT_THAT(cup->winningTeams, ElementsAre(c.side));
    // A finished tournament leaves nothing to resume.
    EXPECT_FALSE(cup->LoadProgression());
  }
}

TEST_F(WorldCupTest, PoolWinnersMeetTheOtherPoolsRunnersUp) {
  TournamentFormat format(Type::WorldCup, GameType::Taviq);
  TournamentProgress cup = format.Draw(Nation::India, 5);
  // Copied before the next stage begins, so that the expected pairs come from the final pool
  // order.
  const std::vector<Nation> a = cup.poolATable.Teams(), b = cup.poolBTable.Teams();
  format.BeginNextStage(cup);
  EXPECT_THAT(cup.leauges, ElementsAre(Fixture{a[0], b[1]}, Fixture{a[1], b[0]}));
  EXPECT_THAT(cup.semifinals, ElementsAre(a[0], b[1], a[1], b[0]));
}

TEST_F(WorldCupTest, TheQualifiersLoserHasASecondChance) {
  WorldCup cup(Type::Zorl);
  cup.StartTournament(Nation::DelhiLions, 5);
  while (cup.currentState == Stage::Leauges) cup.OnMatchComplete(Win());
  EXPECT_EQ(cup.GetUserPositionInPool(), 1);
  // Noted before the loss is booked, because that sets up the next opponent.
  const Nation rival = game.teamB;
  cup.OnMatchComplete(Loss());
  ASSERT_EQ(cup.currentState, Stage::SemiFinals);
  // The player's own match used the first two places in `quarters`, so the next opponent comes
  // from the other pair.
  EXPECT_TRUE(game.teamB == cup.quarters[2] || game.teamB == cup.quarters[3]);
  cup.OnMatchComplete(Win());
  // The rival stands first in the final, having waited there since winning the qualifier.
  EXPECT_THAT(cup.leauges, ElementsAre(Fixture{rival, Nation::DelhiLions}));
}

TEST_F(WorldCupTest, ATieSettlesAQuarterFinalButNotASemiFinal) {
  WorldCup cup(Type::WorldT20Cup);
  cup.StartTournament(Nation::India, 5);
  while (cup.currentState == Stage::Leauges) cup.OnMatchComplete(Win());
  cup.OnMatchComplete(Tie());
  ASSERT_EQ(cup.currentState, Stage::SemiFinals);
  const std::string before = cup.ToText();
  cup.OnMatchComplete(Tie());
  // Unchanged text means that the same semi-final is still to be played and that no result was
  // recorded.
  EXPECT_EQ(cup.ToText(), before);
}

TEST_F(WorldCupTest, ThePlayersExitPlaysTheRestOut) {
  WorldCup cup(Type::AsiaCup);
  cup.StartTournament(Nation::Oman, 5);
  // One match against each of the other seven sides. After the last defeat the remaining fixtures
  // are decided without the player, so a winner is already known.
  for (int match = 0; match < 7; ++match) cup.OnMatchComplete(Loss());
  EXPECT_EQ(cup.currentState, Stage::None);
  EXPECT_FALSE(cup.IsUserInWorldCup());
  EXPECT_THAT(cup.winningTeams, ElementsAre(testing::Ne(Nation::Oman)));
}

TEST_F(WorldCupTest, AFeeCoversItsOwnFixtureUntilThatIsBooked) {
  auto cup = std::make_unique<WorldCup>(Type::Zorl);
  cup->StartTournament(Nation::DelhiLions, 5);
  EXPECT_FALSE(cup->IsFixturePaid());
  cup->MarkFixturePaid(100);
  WorldCup wexbar(Type::Wexbar);
  wexbar.StartTournament(Nation::HobartRiders, 5);
  EXPECT_FALSE(wexbar.IsFixturePaid()) << "each competition has fees of its own";

  // As at a launch after a crash in the middle of the match.
  cup = std::make_unique<WorldCup>(Type::Zorl);
  cup->ContinueTournament();
  EXPECT_TRUE(cup->IsFixturePaid());

  // Putting this receipt back after the win imitates a stop between storing the result and
  // clearing the fee. A receipt covers only the fixture it was made for, so the next one still
  // counts as unpaid.
  const std::string receipt = SaveManager::GetString("PaidFixture_Zorl");
  cup->OnMatchComplete(Win());
  EXPECT_FALSE(cup->IsFixturePaid());
  SaveManager::SetString("PaidFixture_Zorl", receipt);
  EXPECT_FALSE(cup->IsFixturePaid()) << "the next fixture has a fee of its own";
  SaveManager::DeleteKey("PaidFixture_Zorl");
  cup = std::make_unique<WorldCup>(Type::Zorl);
  cup->ContinueTournament();
  EXPECT_FALSE(cup->IsFixturePaid()) << "booked with the result";

  // A new draw, or a tournament that is given up, starts with nothing paid.
  cup->MarkFixturePaid(100);
  // The same side draws again, so only the new start can have cleared the payment.
  cup->StartTournament(Nation::DelhiLions, 5);
  EXPECT_FALSE(cup->IsFixturePaid());
  cup->MarkFixturePaid(100);
  cup->DeleteTournamentData();
  cup = std::make_unique<WorldCup>(Type::Zorl);
  cup->StartTournament(Nation::DelhiLions, 5);
  EXPECT_FALSE(cup->IsFixturePaid());
}

TEST_F(WorldCupTest, TheFeeForATournamentThatWasNeverStoredIsPaidBack) {
  // A draw that opens with the player's own fixture is stored only when that match is booked.
  auto cup = std::make_unique<WorldCup>(Type::Zorl);
  // Tries one side after another until the player's match opens the draw. With any other index,
  // earlier fixtures have already been passed. The assertion below catches the case where no side
  // fits.
  for (const Nation side : DataManager::Instance()->GetZorlTeams()) {
    cup->DeleteTournamentData();
    cup->StartTournament(side, 5);
    if (cup->leaugeIndex == 0) break;
  }
  ASSERT_EQ(cup->leaugeIndex, 0);
  StoreManager& store = *StoreManager::Instance();
  const int coins = store.GetCoins();
  ASSERT_TRUE(store.Spend(100));
  cup->MarkFixturePaid(100);

  // The second launch shows that the first removed the record of the fee, since otherwise the
  // coins would be paid again.
  for (int launch = 0; launch < 2; ++launch) {
    cup = std::make_unique<WorldCup>(Type::Zorl);
    EXPECT_EQ(cup->currentState, Stage::None);
    EXPECT_EQ(store.GetCoins(), coins) << "paid back once, at the first launch";
  }

  // Nothing comes back for a video, nor for what no fee could be.
  for (const int fee : {0, -100, 10'001}) {
    // Both keys are written, because both must be gone afterwards even when nothing is paid.
    SaveManager::SetString("PaidFixture_Zorl", "1_0");
    SaveManager::SetInt("PaidFee_Zorl", fee);
    cup = std::make_unique<WorldCup>(Type::Zorl);
    EXPECT_EQ(store.GetCoins(), coins) << fee;
    EXPECT_FALSE(SaveManager::HasKey("PaidFixture_Zorl") || SaveManager::HasKey("PaidFee_Zorl")) << fee;
  }
}

TEST_F(WorldCupTest, AFeePaidForATiedKnockOutCoversTheReplay) {
  WorldCup cup(Type::WorldT20Cup);
  cup.StartTournament(Nation::India, 5);
  while (cup.currentState != Stage::SemiFinals) cup.OnMatchComplete(Win());
  cup.MarkFixturePaid(100);
  // The tie leaves the same fixture to be played, so the payment still matches it. The win books
  // the fixture and uses the payment up.
  cup.OnMatchComplete(Tie());
  EXPECT_TRUE(cup.IsFixturePaid());
  cup.OnMatchComplete(Win());
  EXPECT_FALSE(cup.IsFixturePaid());
}

TEST_F(WorldCupTest, TheStoredTextReadsWhollyOrNotAtAll) {
  // The figures agree with each other: 60 against 52 in 30 balls gives 8 / 30 = 0.267 for side 1
  // and the negative of it for side 8.
  const std::string text =
      "C#1#U#1#O#5#S#1#W#1@8#A#1@1_1_0_0_2_0.267@8@1_0_1_0_0_-0.267#B##L#1_8_8_1#I#1_60_4_30_0_8_52_7_30_1"
      "#Q#0@0@0@0#F#0@0@0@0";
  SaveManager::SetString(kWorldCupKey, text);
  WorldCup cup(Type::WorldCup);
  EXPECT_EQ(cup.ToText(), text);

  // Each text has a single defect: it is cut short, has a decimal comma, a changed value after C
  // or U, or a letter where a number belongs.
  for (const std::string& broken : {text.substr(0, 50), Replace(text, "0.267", "0,267"), Replace(text, "C#1", "C#2"),
                                    Replace(text, "U#1", "U#99"), Replace(text, "8_52", "8_x")}) {
    SaveManager::SetString(kWorldCupKey, broken);
    EXPECT_FALSE(cup.LoadProgression()) << broken;
    // A failed load must leave an empty tournament, and not the one read before or the half read
    // so far.
    EXPECT_EQ(cup.ToText(), TournamentProgress{}.ToText()) << broken;
  }
}

TEST_F(WorldCupTest, ASideWithoutPlayersIsRatedZero) {
  // The 50 expected below rests on these ratings: (80 + 20) / 2.
  files::Write("GameData/PlayerProps", Replace(*resources::Text("GameData/PlayerProps"),
                                               R"("Actual_BattingRating": 85, "Actual_BowlingRating": 18)",
                                               R"("Actual_BattingRating": 80, "Actual_BowlingRating": 20)"));
  DataManager& data = *DataManager::Instance();
  data.customMembers.fill(DataManager::kNoPlayer);
  // An average over no players would divide by zero, so the rating is fixed at 0.
  EXPECT_EQ(WorldCup::GetTeamRating(Nation::Custom), 0);
  data.customMembers[0] = 1;
  EXPECT_EQ(WorldCup::GetTeamRating(Nation::Custom), 50) << "rated by the one player it has";
}

TEST(PointsTableTest, OrdersByPointsThenByTheLastMatchThenAsBefore) {
  using enum Nation;
  PointsTable table{{{.team = Oman}, {.team = India}, {.team = England}, {.team = Pakistan}, {.team = HongKong}}};
  table.Record(Result(India, 60, Oman, 54), 5);
  // Zimbabwe is not in this table, so only England's half of the result is recorded.
  table.Record(Result(England, 60, Zimbabwe, 30), 5);
  // England and India have a win each, and England's margin of 30 runs beats India's 6. The other
  // three have no points, and Oman's defeat puts it behind the two that have not played, which
  // keep their order.
  EXPECT_THAT(table.Teams(), ElementsAre(England, India, Pakistan, HongKong, Oman));

  // No ball was bowled, so a run rate must not divide by the balls. The points are shared.
  table.Record(Result(Oman, 0, England, 0, /*balls=*/0), 5);
  // Two played, one won, none lost, one tied, 3 points. The rate is 0 because it is that of the
  // last match and not a sum.
  EXPECT_EQ(*table.Find(England), (TeamStats{England, 2, 1, 0, 1, 3, 0}));
  // Oman's single point lifts it above the two sides without any.
  EXPECT_THAT(table.Teams(), ElementsAre(England, India, Oman, Pakistan, HongKong));
}

TEST(SimulateFixtureTest, FavoursTheBetterSideAndNeverTies) {
  int wins = 0;
  for (int match = 0; match < 2000; ++match) {
    // The length runs through 1 to 20 overs, so very short matches are covered as well.
    const MatchResult result = SimulateFixture({Nation::India, Nation::Oman}, 75, 25, 1 + match % 20);
    wins += result.winnerTeam.team == Nation::India;
    ASSERT_LT(result.looserTeam.score, result.winnerTeam.score);
    // The loser makes at least three quarters of the winner's score, rounded down: 37 against 50.
    ASSERT_GE(result.looserTeam.score, 3 * result.winnerTeam.score / 4);
    ASSERT_NE(result.winnerTeam.isChasing, result.looserTeam.isChasing);
  }
  // Ratings of 75 and 25 should give 75 wins in 100, which is 1500 of 2000. The standard deviation
  // is about 19, so chance alone will hardly ever exceed 80.
  EXPECT_NEAR(wins, 1500, 80);
}

}  // namespace
}  // namespace taviq
