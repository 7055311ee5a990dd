// Whether the numbers that the scenes and settings are tuned with add up to cricket. Each test prints what it measured.

#include <fmt/ranges.h>

#include <map>

#include "drive/autoplay.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

struct Tally {
  void Add(const BallData& ball) {
    legalBalls += ball.ballType == BallType::Valid;
    runs += ball.scoreInfo->TotalScore();
    extras += ball.scoreInfo->extrasScored;
    ++strokes[ball.scoreInfo->playerScored];
    if (ball.wicketInfo->wicketType == WicketType::None) return;
    ++wickets;
    ++dismissals[EnumName(ball.wicketInfo->wicketType)];
  }

  double RunsAnOver() const { return 1.0 * kBallsPerOver * runs / legalBalls; }
  double BallsAWicket() const { return 1.0 * legalBalls / wickets; }

  void Print(std::string_view who) const {
    fmt::print("{}: {} balls, {:.1f} an over, a wicket every {:.1f}, extras {:.1f}%, strokes {}, out {}\n", who,
               legalBalls, RunsAnOver(), BallsAWicket(), 100.0 * extras / runs, strokes, dismissals);
  }

  int legalBalls = 0, runs = 0, extras = 0, wickets = 0;
  std::map<int, int> strokes;
  std::map<std::string, int> dismissals;
};

class Balance : public MatchTest {
 protected:
  void PickTeams(GameDiffulty level) {
    Game().SetUserSelectedDisableReplay(true);
    Game().SetGameDifficulty(level);
    Game().teamA = Game().GetRandomTeam(false);
    Game().teamB = Game().GetRandomTeamExcept(Game().teamA);
  }

  struct Form {
    double winRate, runRateLead;
  };

  Form PlayQuickMatches(Skill skill, GameDiffulty level, int matches) {
    Tally user, computer;
    int wins = 0;
    for (int match = 0; match < matches && !HasFailure(); ++match) {
      PickTeams(level);
      Load(GameMode::QuickPlay, 3);
      Autoplay player(game, skill, match + 1);
      EXPECT_TRUE(player.Play()) << game.Failure();
      wins += Autoplay::Result() == "won";
      for (const DeliveryReport& report : player.deliveries) (report.isUserBatting ? user : computer).Add(report.ball);
    }
    fmt::print("{} wins {} of {} on {}\n", EnumName(skill), wins, matches, EnumName(level));
    user.Print("  user");
    computer.Print("  computer");
    return {1.0 * wins / matches, user.RunsAnOver() - computer.RunsAnOver()};
  }
};

TEST_F(Balance, TheComputerBatsLikeACricketer) {
  constexpr int kBalls = 200 * kBallsPerOver;
  Tally computer;
  for (int innings = 0; computer.legalBalls < kBalls; ++innings) {
    PickTeams(GameDiffulty::Easy);
    Start(GameMode::Exibition, 10, false);
    Autoplay player(game, innings % 2 == 0 ? Skill::expert : Skill::novice, innings + 1);
    ASSERT_TRUE(player.PlayUntil([] { return Sessions().IsSecondSession(); })) << game.Failure();
    for (const DeliveryReport& report : player.deliveries) computer.Add(report.ball);
  }
  computer.Print("computer");

  EXPECT_THAT(computer.RunsAnOver(), testing::AllOf(testing::Ge(5), testing::Le(12)));
  EXPECT_THAT(computer.BallsAWicket(), testing::AllOf(testing::Ge(8), testing::Le(40)));
  EXPECT_LT(10 * computer.extras, computer.runs);
  for (const int runs : {1, 2, 4, 6}) EXPECT_GT(computer.strokes[runs], kBalls / 100) << runs;
  for (const char* kind : {"Bowled", "LBW", "Caught", "Runout"}) EXPECT_GT(computer.dismissals[kind], 0) << kind;
  for (const auto& [kind, count] : computer.dismissals) EXPECT_LE(4 * count, 3 * computer.wickets) << kind;
}

TEST_F(Balance, AnExpertWinsFourQuickMatchesInFiveAndFindsHardHarder) {
  const Form easy = PlayQuickMatches(Skill::expert, GameDiffulty::Easy, 10);
  EXPECT_GE(easy.winRate, 0.8);
  EXPECT_LT(PlayQuickMatches(Skill::expert, GameDiffulty::Hard, 10).runRateLead, easy.runRateLead - 2);
}

TEST_F(Balance, ANoviceWinsNowAndThen) {
  EXPECT_THAT(PlayQuickMatches(Skill::novice, GameDiffulty::Easy, 50).winRate,
              testing::AllOf(testing::Ge(0.1), testing::Le(0.5)));
}

}  // namespace
}  // namespace taviq
