// Whether the numbers that the scenes and settings are tuned with add up to cricket. Each test prints what it measured.

#include <fmt/ranges.h>

#include <map>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/batting_grid.h"
#include "drive/autoplay.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

struct Tally {
  void Add(const BallData& ball) {
    legalBalls += ball.ballType == BallType::Valid;
    dots += ball.ballType == BallType::Valid && ball.scoreInfo->TotalScore() == 0;
    runs += ball.scoreInfo->TotalScore();
    extras += ball.scoreInfo->extrasScored;
    ++strokes[ball.scoreInfo->playerScored];
    if (ball.wicketInfo->wicketType == WicketType::None) return;
    ++wickets;
    keeperCatches += ball.bowlingInfo && ball.bowlingInfo->isKeeperCaught;
    ++dismissals[EnumName(ball.wicketInfo->wicketType)];
  }

  double RunsAnOver() const { return 1.0 * kBallsPerOver * runs / legalBalls; }
  double BallsAWicket() const { return 1.0 * legalBalls / wickets; }
  int Dismissals(const std::string& kind) const { return dismissals.contains(kind) ? dismissals.at(kind) : 0; }
  int Boundaries() const { return Strokes(4) + Strokes(6); }
  int Strokes(int ran) const { return strokes.contains(ran) ? strokes.at(ran) : 0; }

  /// Singles come far more often than twos, and threes hardly ever.
  void ExpectRunningLikeCricket(std::string_view who) const {
    EXPECT_GE(Strokes(1), 2 * Strokes(2)) << who;
    EXPECT_LT(50 * Strokes(3), legalBalls) << who;
  }

  void Print(std::string_view who) const {
    fmt::print(
        "{}: {} balls, {:.1f} an over, a wicket every {:.1f}, extras {:.1f}%, boundaries on {:.0f}%, dots {:.0f}%, "
        "strokes {}, out {} ({} caught by the keeper)\n",
        who, legalBalls, RunsAnOver(), BallsAWicket(), 100.0 * extras / runs, 100.0 * Boundaries() / legalBalls,
        100.0 * dots / legalBalls, strokes, dismissals, keeperCatches);
  }

  int legalBalls = 0, dots = 0, runs = 0, extras = 0, wickets = 0, keeperCatches = 0;
  std::map<int, int> strokes;
  std::map<std::string, int> dismissals;
};

/// The user's matches of one kind, from his side and from the computer's.
struct Form {
  double WinRate() const { return 1.0 * results.at("won") / matches; }
  double RunRateLead() const { return user.RunsAnOver() - computer.RunsAnOver(); }

  Tally user, computer;
  int matches = 0;
  std::map<std::string, int> results = {{"won", 0}};
};

class Balance : public MatchTest {
 protected:
  void PickTeams(GameDiffulty level) {
    Game().SetUserSelectedDisableReplay(true);
    Game().SetGameDifficulty(level);
    Game().teamA = Game().GetRandomTeam(false);
    Game().teamB = Game().GetRandomTeamExcept(Game().teamA);
  }

  /// `overs` are those of a day in a test match.
  Form PlayMatches(GameMode mode, int overs, Skill skill, GameDiffulty level, int matches) {
    Form form;
    for (int match = 0; match < matches && !HasFailure(); ++match) {
      PickTeams(level);
      Load(mode, overs);
      Autoplay player(game, skill, match + 1);
      EXPECT_TRUE(player.Play()) << game.Failure();
      ++form.matches;
      ++form.results[Autoplay::Result()];
      for (const DeliveryReport& report : player.deliveries)
        (report.isUserBatting ? form.user : form.computer).Add(report.ball);
    }
    fmt::print("{} in {} {} matches of {} overs on {}: {}\n", EnumName(skill), matches, EnumName(mode), overs,
               EnumName(level), form.results);
    form.user.Print("  user");
    form.computer.Print("  computer");
    return form;
  }

  Form PlayQuickMatches(Skill skill, GameDiffulty level, int matches) {
    return PlayMatches(GameMode::QuickPlay, 3, skill, level, matches);
  }
};

TEST_F(Balance, TheComputerBatsLikeACricketer) {
  constexpr int kBalls = 300 * kBallsPerOver;
  // The mix of his dismissals is that of the innings the expert bowls at: the novice sprays it, a fifth of his balls
  // wide and few at the stumps, and can only have him caught.
  Tally computer, toTheExpert;
  for (int innings = 0; computer.legalBalls < kBalls; ++innings) {
    PickTeams(GameDiffulty::Easy);
    Start(GameMode::Exibition, 10, false);
    const Skill bowler = innings % 2 == 0 ? Skill::expert : Skill::novice;
    Autoplay player(game, bowler, innings + 1);
    ASSERT_TRUE(player.PlayUntil([] { return Sessions().IsSecondSession(); })) << game.Failure();
    for (const DeliveryReport& report : player.deliveries) {
      computer.Add(report.ball);
      if (bowler == Skill::expert) toTheExpert.Add(report.ball);
    }
  }
  computer.Print("computer");
  toTheExpert.Print("computer, to the expert");

  EXPECT_THAT(computer.RunsAnOver(), testing::AllOf(testing::Ge(5), testing::Le(12)));
  EXPECT_THAT(computer.BallsAWicket(), testing::AllOf(testing::Ge(8), testing::Le(40)));
  // Half the innings are bowled by a novice, who sprays a wide now and then.
  EXPECT_LT(100 * computer.extras, 15 * computer.runs);
  for (const int runs : {1, 2, 4, 6}) EXPECT_GT(computer.strokes[runs], kBalls / 100) << runs;
  for (const char* kind : {"Bowled", "LBW", "Caught", "Runout"}) EXPECT_GT(computer.dismissals[kind], 0) << kind;
  for (const auto& [kind, count] : toTheExpert.dismissals) EXPECT_LE(4 * count, 3 * toTheExpert.wickets) << kind;
  // A straight ball beats him now and then; a run that is not there he does not take.
  EXPECT_GE(100 * (toTheExpert.Dismissals("Bowled") + toTheExpert.Dismissals("LBW")), 15 * toTheExpert.wickets);
  EXPECT_LT(10 * computer.Dismissals("Runout"), computer.wickets);
  computer.ExpectRunningLikeCricket("computer");
}

// Perfect timing is still worth a boundary now and then, but no longer nearly every ball.
TEST_F(Balance, AnExpertScoresFastestInShortMatchesAndNearlyAlwaysWins) {
  const Form quick = PlayQuickMatches(Skill::expert, GameDiffulty::Easy, 20);
  EXPECT_GE(quick.WinRate(), 0.9);
  EXPECT_THAT(quick.user.RunsAnOver(), testing::AllOf(testing::Ge(11), testing::Le(20)));
  EXPECT_LT(2 * quick.user.Boundaries(), quick.user.legalBalls);
  EXPECT_THAT(quick.user.Dismissals("Caught"), testing::AllOf(testing::Gt(0), testing::Lt(quick.matches)));
  EXPECT_GT(quick.user.dismissals.size(), 1);
  EXPECT_GE(10 * quick.user.dots, quick.user.legalBalls);
  quick.user.ExpectRunningLikeCricket("expert");
  quick.computer.ExpectRunningLikeCricket("computer");

  const Form longer = PlayMatches(GameMode::Exibition, 10, Skill::expert, GameDiffulty::Easy, 20);
  EXPECT_GE(longer.WinRate(), 0.9);
  EXPECT_LT(longer.user.RunsAnOver(), quick.user.RunsAnOver() - 1);
}

TEST_F(Balance, AnExpertScoresSlowerStillInATestMatch) {
  constexpr int kOversADay = 6;
  const Form quick = PlayQuickMatches(Skill::expert, GameDiffulty::Easy, 20);
  const Form test = PlayMatches(GameMode::TestMatch, kOversADay, Skill::expert, GameDiffulty::Easy, 30);
  EXPECT_LT(test.user.RunsAnOver(), quick.user.RunsAnOver() - 1);
  EXPECT_LT(2 * test.user.Boundaries(), test.user.legalBalls);
  EXPECT_FALSE(test.results.contains("lost"));
  // Against the expert's straight bowling the computer plays at the ball, and the edge carries to the keeper: he is
  // caught as often as bowled at least, and behind the wicket in good part; bowled and lbw still come.
  const Tally& computer = test.computer;
  EXPECT_GE(8 * computer.keeperCatches, computer.wickets);
  for (const char* kind : {"Bowled", "LBW"})
    EXPECT_GE(computer.Dismissals("Caught"), computer.Dismissals(kind)) << kind;
  EXPECT_GT(computer.Dismissals("Bowled") + computer.Dismissals("LBW"), computer.wickets / 6);
}

TEST_F(Balance, AnExpertFindsHardHarder) {
  const Form easy = PlayQuickMatches(Skill::expert, GameDiffulty::Easy, 20);
  const Form hard = PlayQuickMatches(Skill::expert, GameDiffulty::Hard, 20);
  // The computer bats better on Hard, and its good balls at the stumps and outside off do more there: an expert wins as
  // a stronger side does, about half his matches and more, but far from all.
  EXPECT_THAT(hard.WinRate(), testing::AllOf(testing::Ge(0.4), testing::Le(0.85)));
  EXPECT_LT(hard.RunRateLead(), easy.RunRateLead() - 2);
  EXPECT_LE(hard.user.RunsAnOver(), easy.user.RunsAnOver() - 1.5);
}

// Where the computer's deliveries pass a striker of the user's, in the striker's own terms.
TEST_F(Balance, TheComputerBowlsOutsideOffAndFullOnThePadsInAQuickMatch) {
  std::map<BallDirection, int> lines;
  int balls = 0, fullOnThePads = 0, beyondReach = 0;
  for (int match = 0; match < 20 && !HasFailure(); ++match) {
    PickTeams(GameDiffulty::Easy);
    Load(GameMode::QuickPlay, 3);
    Autoplay player(game, Skill::expert, match + 1);
    std::shared_ptr<BallData> seen;
    game.afterFrame = [&] {
      const GameMechanics* mechanics = GameMechanics::Instance();
      const MyPlayer* striker = PlayerManagement::Instance() ? PlayerManagement::Instance()->batsman : nullptr;
      if (!mechanics || !striker || striker->IsAIPlayer() || mechanics->ballData == seen) return;
      if (mechanics->ballMovementScriptObj->curBallState != BallMovement::BallState::BOWLING) return;
      seen = mechanics->ballData;
      ++balls;
      const BallDirection line = striker->IsLeftHanded() ? MirrorLine(mechanics->curBallDir) : mechanics->curBallDir;
      ++lines[line];
      fullOnThePads += line == BallDirection::LEG && mechanics->currentBallLengthType == BallLength::FULL_LENGTH;
      beyondReach += CellOf(mechanics->currentBallLengthType, line) == GridPos::OUT_OF_RANGE;
    };
    EXPECT_TRUE(player.Play()) << game.Failure();
    game.afterFrame = nullptr;
  }
  fmt::print("{} balls: off {}, straight {}, leg {} ({} full), out of reach {}\n", balls, lines[BallDirection::OFF],
             lines[BallDirection::STRAIGHT], lines[BallDirection::LEG], fullOnThePads, beyondReach);
  EXPECT_GT(12 * lines[BallDirection::OFF], balls);
  EXPECT_GT(lines[BallDirection::STRAIGHT], balls / 3);
  EXPECT_GT(fullOnThePads, 0);
  EXPECT_LT(8 * beyondReach, balls);
}

TEST_F(Balance, ANoviceWinsNowAndThen) {
  const Form quick = PlayQuickMatches(Skill::novice, GameDiffulty::Easy, 50);
  EXPECT_THAT(quick.WinRate(), testing::AllOf(testing::Ge(0.1), testing::Le(0.5)));
  quick.user.ExpectRunningLikeCricket("novice");
  quick.computer.ExpectRunningLikeCricket("computer");
}

}  // namespace
}  // namespace taviq
