#include "soak/balance.h"

#include <fmt/core.h>

#include <array>
#include <map>

#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "framework/game_manager.h"
#include "match/records/game_session.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "soak/errands.h"

namespace taviq {
namespace {

constexpr int kTwentyOvers = 20, kTestOversADay = 30;
constexpr int kAllOut = 10;
/// Overs 1-6, 7-15 and 16 on, as a twenty-over innings is told.
constexpr std::array<int, 2> kPhaseEnds = {6, 15};

int PhaseOf(int legalBallsBefore) {
  const int over = legalBallsBefore / kBallsPerOver;
  return over < kPhaseEnds[0] ? 0 : (over < kPhaseEnds[1] ? 1 : 2);
}

double Share(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }
double Ratio(int part, int whole) { return whole > 0 ? 1.0 * part / whole : 0; }

/// One side's batting over all the matches.
struct Batting {
  void Add(const DeliveryReport& report) {
    const BallData& ball = report.ball;
    if (report.innings != innings) {
      innings = report.innings;
      ++inningsPlayed;
      inningsBalls.push_back(0);
      inningsWickets.push_back(0);
    }
    const bool isLegal = ball.ballType == BallType::Valid;
    const int phase = PhaseOf(inningsBalls.back());
    const int runs = ball.scoreInfo ? ball.scoreInfo->TotalScore() : 0;
    phaseRuns[phase] += runs;
    phaseBalls[phase] += isLegal;
    legalBalls += isLegal;
    inningsBalls.back() += isLegal;
    inningsWickets.back() = report.wickets;
    totalRuns += runs;
    const int hit = ball.scoreInfo ? ball.scoreInfo->playerScored : 0;
    boundaries += hit == 4 || hit == 6;
    threes += hit == 3;
    if (ball.ballType == BallType::Wide) ++wides;
    const WicketType out = ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None;
    if (out == WicketType::None) return;
    ++wickets;
    ++dismissals[out];
    stumpedOffWides += out == WicketType::Stumped && ball.ballType == BallType::Wide;
  }

  void Print(std::string_view who, MatchFormat kind) const {
    int allOut = 0, longest = 0;
    for (size_t i = 0; i < inningsBalls.size(); ++i) {
      allOut += inningsWickets[i] >= kAllOut;
      longest = std::max(longest, inningsBalls[i]);
    }
    fmt::print(
        "  {}: {} innings, {} balls, {:.2f} an over, a wicket every {:.1f} balls, all out in {} of {}, "
        "innings of {:.1f} overs on average (longest {:.1f}), boundaries on {:.1f}% of balls, threes {:.2f}%\n",
        who, inningsPlayed, legalBalls, kBallsPerOver * Ratio(totalRuns, legalBalls), Ratio(legalBalls, wickets),
        allOut, inningsPlayed, Ratio(legalBalls, kBallsPerOver * inningsPlayed), 1.0 * longest / kBallsPerOver,
        Share(boundaries, legalBalls), Share(threes, legalBalls));
    if (kind == MatchFormat::twenty) {
      fmt::print("    an over in overs 1-6 {:.2f}, 7-15 {:.2f}, 16-20 {:.2f}\n",
                 kBallsPerOver * Ratio(phaseRuns[0], phaseBalls[0]), kBallsPerOver * Ratio(phaseRuns[1], phaseBalls[1]),
                 kBallsPerOver * Ratio(phaseRuns[2], phaseBalls[2]));
    }
    std::string mix;
    for (const WicketType type : EnumValues<WicketType>()) {
      if (type == WicketType::None) continue;
      const int count = dismissals.contains(type) ? dismissals.at(type) : 0;
      mix += fmt::format(" {} {} ({:.0f}%)", EnumName(type), count, Share(count, wickets));
    }
    fmt::print("    {} wickets:{}; stumped off wides {}\n", wickets, mix, stumpedOffWides);
  }

  int innings = 0;
  int inningsPlayed = 0;
  std::vector<int> inningsBalls, inningsWickets;
  std::array<int, 3> phaseRuns{}, phaseBalls{};
  int legalBalls = 0, totalRuns = 0, wickets = 0, boundaries = 0, threes = 0, wides = 0, stumpedOffWides = 0;
  std::map<WicketType, int> dismissals;
};

/// What the computer's strokes of each kind came to.
struct Strokes {
  struct Tally {
    int balls = 0, runs = 0, wickets = 0, caught = 0;
  };

  /// Called after every frame: notes the computer striker's stroke once he has chosen it.
  void Watch() {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    const MyPlayer* striker = players ? players->batsman : nullptr;
    if (!mechanics || !striker || !striker->IsAIPlayer() || !mechanics->IsShotDecided()) return;
    if (mechanics->ballData == seen) return;
    seen = mechanics->ballData;
    const bool isBlock = mechanics->battingBallDir == SwipeDirection::Up;
    const char* kind = isBlock ? "block" : (mechanics->selectedShotType == ShotType::LOFT ? "loft" : "ground");
    constexpr std::array<const char*, 7> kTimings = {"none",          "early", "good", "perfect",
                                                     "late but good", "late",  "miss"};
    pending = fmt::format("{} {}{}", kind, kTimings[static_cast<size_t>(mechanics->shotTiming)],
                          mechanics->IsBallOnTheStumps() ? " at the stumps" : "");
  }

  void Add(const DeliveryReport& report) {
    if (report.isUserBatting || pending.empty()) return;
    Tally& tally = byKind[std::exchange(pending, {})];
    ++tally.balls;
    tally.runs += report.ball.scoreInfo ? report.ball.scoreInfo->TotalScore() : 0;
    const WicketType out = report.ball.wicketInfo ? report.ball.wicketInfo->wicketType : WicketType::None;
    tally.wickets += out != WicketType::None;
    tally.caught += out == WicketType::Caught;
  }

  void Print() const {
    int balls = 0;
    for (const auto& [kind, tally] : byKind) balls += tally.balls;
    fmt::print("    the computer's strokes:\n");
    for (const auto& [kind, tally] : byKind) {
      fmt::print("      {:<32} {:5.1f}% of balls, {:.2f} runs a ball, out {:.1f}% (caught {:.1f}%)\n", kind,
                 Share(tally.balls, balls), Ratio(tally.runs, tally.balls), Share(tally.wickets, tally.balls),
                 Share(tally.caught, tally.balls));
    }
  }

  std::shared_ptr<BallData> seen;
  std::string pending;
  std::map<std::string, Tally> byKind;
};

bool Start(Driver& game, MatchFormat kind) {
  switch (kind) {
    case MatchFormat::quick:
      return errands::StartQuickMatch(game);
    case MatchFormat::twenty:
      return errands::StartExhibition(game, kTwentyOvers);
    default:
      return errands::StartTestMatch(game, kTestOversADay);
  }
}

}  // namespace

bool PlayForBalance(const BalanceOptions& options) {
  Driver game({.engine = {.seed = options.seed}});
  if (!errands::Explain(game, game.UntilScreen(UIScreenID::MainMenu))) return false;
  GameManager::Instance()->SetGameDifficulty(options.level);
  Batting computer, user;
  Strokes strokes;
  game.afterFrame = [&] { strokes.Watch(); };
  std::map<std::string, int> results;
  for (int match = 0; match < options.matches; ++match) {
    if (!errands::Explain(game, Start(game, options.kind))) return false;
    Autoplay player(game, options.skill, options.seed * 1000 + match);
    player.onDelivery = [&](const DeliveryReport& report) { strokes.Add(report); };
    if (!errands::Explain(game, player.Play())) return false;
    ++results[Autoplay::Result()];
    // Each match's innings apart from the last's, even where the numbers run on.
    computer.innings = user.innings = 0;
    for (const DeliveryReport& report : player.deliveries) (report.isUserBatting ? user : computer).Add(report);
    if (!errands::Explain(game, errands::ClaimAndLeave(game) && errands::HasCleanLog(game))) return false;
  }
  std::string told;
  for (const auto& [result, count] : results) told += fmt::format(" {} {}", result, count);
  fmt::print("{} {} matches, {} on {}, seed {}:{}\n", options.matches, EnumName(options.kind), EnumName(options.skill),
             EnumName(options.level), options.seed, told);
  computer.Print("computer", options.kind);
  strokes.Print();
  user.Print("user", options.kind);
  return true;
}

}  // namespace taviq
