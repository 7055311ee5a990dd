/*
 * Plays many automatic matches, counts what each ball came to and checks the figures against the
 * marks of cricket. MeasureBalance cuts the work into units, and PlayAll runs each in a forked
 * child that writes its own Tally in shared memory. Within a child, MatchCount learns of strokes
 * and deliveries from Watch after each frame and joins them to the ball when Add is told of it.
 * The parent then merges the tallies by format, skill and level, prints them and has Judge test
 * them. The shared memory must exist before the first fork, and the units must keep their order,
 * since a unit's index is also that of its tally.
 */
#include "soak/balance.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/batting_grid.h"
#include "drive/autoplay.h"
#include "framework/game_manager.h"
#include "match/records/game_session.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "soak/child.h"
#include "soak/errands.h"

namespace taviq {
namespace {

constexpr int kRows = 4;     // BallLength from HEIGHT_WIDE to FULL_LENGTH
constexpr int kColumns = 4;  // BallDirection from OFF to WIDE
// The size of `Batting::out`, which is indexed by the number of the WicketType, None included; a
// kind numbered 6 or higher would fall outside it.
constexpr int kWicketKinds = 6;
constexpr int kTimings = 7;  // ShotTiming from NONE to MISS
constexpr int kTwentyOvers = 20, kAllOut = 10;
/// Overs 1-6, 7-15 and 16 on, as a twenty-over innings is told.
constexpr std::array<int, 2> kPhaseEnds = {6, 15};
// One more than the ends above: whatever comes after the last end is a phase too.
constexpr int kPhases = 3;
/// The computer's strokes: a block, along the ground, lofted.
constexpr int kStrokeKinds = 3;
// In the order of the kinds that Watch gives the computer's strokes: 0, 1 and 2.
constexpr std::array kStrokeNames = {"block", "ground", "loft"};
// Indexed by the number of the ShotTiming, so the order must follow the enum.
constexpr std::array kTimingNames = {"none", "early", "good", "perfect", "late but good", "late", "miss"};

// Goes down through nested arrays until it meets numbers, so one call adds a table of any depth.
// Both sides have the same type and therefore the same shape.
template <class T, size_t N>
void Sum(std::array<T, N>& into, const std::array<T, N>& from) {
  for (size_t i = 0; i < N; ++i) {
    if constexpr (std::is_arithmetic_v<T>) {
      into[i] += from[i];
    } else {
      Sum(into[i], from[i]);
    }
  }
}

// A percentage: 3 of 12 is 25. Here and in Ratio an empty whole gives 0, so that a side that never
// batted can still be printed and judged.
double Share(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }
double Ratio(int part, int whole) { return whole > 0 ? 1.0 * part / whole : 0; }
// Callers pass legal balls, while the runs include extras: a wide raises the rate without adding a
// ball.
double AnOver(int runs, int balls) { return kBallsPerOver * Ratio(runs, balls); }

// Overs count from 0 here. With six balls to the over, 35 legal balls before this one give over 5
// and phase 0; 36 give over 6 and phase 1. Longer innings stay in phase 2.
int PhaseOf(int legalBallsBefore) {
  const int over = legalBallsBefore / kBallsPerOver;
  return over < kPhaseEnds[0] ? 0 : (over < kPhaseEnds[1] ? 1 : 2);
}

bool IsNoBall(BallType type) { return type == BallType::LegNoBall || type == BallType::HighNoBall; }

/// One side's batting over a run of matches, with what the other side's bowling gave away to it.
struct Batting {
  // Everything adds up except `longest`, which keeps the greater of the two.
  void Add(const Batting& other) {
    innings += other.innings, allOut += other.allOut, allOutBalls += other.allOutBalls,
        longest = std::max(longest, other.longest);
    balls += other.balls, runs += other.runs, fours += other.fours, sixes += other.sixes;
    Sum(ran, other.ran);
    Sum(phaseRuns, other.phaseRuns);
    Sum(phaseBalls, other.phaseBalls);
    Sum(out, other.out);
    Sum(runOutOnRun, other.runOutOnRun);
    wides += other.wides, fiveWides += other.fiveWides, noBalls += other.noBalls;
    stumpedOffWides += other.stumpedOffWides;
  }

  int Wickets() const {
    int total = 0;
    // Starts at 1 because `out[0]` holds the balls on which no wicket fell.
    for (size_t kind = 1; kind < out.size(); ++kind) total += out[kind];
    return total;
  }
  int Out(WicketType kind) const { return out[static_cast<size_t>(ToInt(kind))]; }
  double OutShare(WicketType kind) const { return Share(Out(kind), Wickets()); }
  // 0 means that no wicket has fallen, not that they fall quickly; comparisons must bear that in
  // mind.
  double BallsAWicket() const { return Ratio(balls, Wickets()); }

  int innings = 0, allOut = 0, longest = 0;  ///< `longest` in legal balls.
  int allOutBalls = 0;                       ///< The legal balls of the innings all out, together.
  // For 0 to 3 only, the runs that `ran` has room for.
  int Ran(int runs) const { return ran[static_cast<size_t>(runs)]; }

  int balls = 0, runs = 0, fours = 0, sixes = 0;
  /// Legal balls by the runs the batsmen ran off them, 0 to 3, boundaries left out; `ran[0]` are the dots.
  std::array<int, 4> ran{};
  std::array<int, kPhases> phaseRuns{}, phaseBalls{};
  std::array<int, kWicketKinds> out{};
  /// Run-outs by the run they came on: the first, the second, the third or later.
  std::array<int, 3> runOutOnRun{};
  int wides = 0, fiveWides = 0, noBalls = 0, stumpedOffWides = 0;
};

/// What strokes of one kind, timing and line came to.
struct StrokeTally {
  int balls = 0, runs = 0, wickets = 0, caught = 0;
};

/// What one run of matches of one format, skill and difficulty produced. It lives in memory that the children share.
struct Tally {
  void Add(const Tally& other) {
    matches += other.matches, won += other.won, stalled += other.stalled;
    user.Add(other.user);
    computer.Add(other.computer);
    for (size_t hand = 0; hand < computerByHand.size(); ++hand) computerByHand[hand].Add(other.computerByHand[hand]);
    Sum(cells, other.cells);
    Sum(userStrokes, other.userStrokes);
    Sum(userBoundaries, other.userBoundaries);
    // Sum cannot do this table, as its innermost element is a struct and neither an array nor a
    // number.
    for (size_t kind = 0; kind < computerStrokes.size(); ++kind)
      for (size_t timing = 0; timing < kTimings; ++timing)
        for (size_t line = 0; line < 2; ++line) {
          StrokeTally& into = computerStrokes[kind][timing][line];
          const StrokeTally& from = other.computerStrokes[kind][timing][line];
          into.balls += from.balls, into.runs += from.runs, into.wickets += from.wickets, into.caught += from.caught;
        }
  }

  // `matches` leaves out the stalled ones, though the balls bowled in those remain in the figures.
  int matches = 0, won = 0, stalled = 0;
  Batting user, computer;
  /// The computer's batting by its striker's hand: [left-handed].
  std::array<Batting, 2> computerByHand;
  /// Where the computer's deliveries pass the user's striker, in his own terms: [left-handed][row][column].
  std::array<std::array<std::array<int, kColumns>, kRows>, 2> cells{};
  /// The user's strokes that met the ball, and the boundaries among them: [lofted][timing].
  std::array<std::array<int, kTimings>, 2> userStrokes{}, userBoundaries{};
  /// The computer's strokes: [kind][timing][whether the ball was at the stumps].
  std::array<std::array<std::array<StrokeTally, 2>, kTimings>, kStrokeKinds> computerStrokes{};
};

struct Unit {
  MatchFormat format = MatchFormat::quick;
  Skill skill = Skill::expert;
  GameDiffulty level = GameDiffulty::Easy;
  // `last` is one past the final match, so that one unit's `last` is the next one's `first`.
  int first = 0, last = 0;  ///< Matches, by number.
};

/// A test match takes a while; smaller pieces keep every job busy.
int MatchesAPiece(MatchFormat format) {
  switch (format) {
    case MatchFormat::quick:
      return 20;
    case MatchFormat::twenty:
      return 4;
    default:
      return 1;
  }
}

/// A stroke that met or was chosen for the current ball, until the ball is told.
struct Stroke {
  // For the computer's, an index into kStrokeNames.
  size_t kind = 0;  ///< For the user's, whether lofted.
  ShotTiming timing = ShotTiming::NONE;
  bool isAtTheStumps = false;
};

/// Counts one match's deliveries into a tally as they are told, and watches the frames between them.
class MatchCount {
 public:
  explicit MatchCount(Tally& tally) : tally(tally) {}

  // Called once for each delivery, after Watch has seen it. Keeps the running innings of the side
  // that bats, counts the ball for that side, and then uses up whatever stroke Watch left waiting
  // for it.
  void Add(const DeliveryReport& report) {
    Innings& now = report.isUserBatting ? user : computer;
    Batting& side = report.isUserBatting ? tally.user : tally.computer;
    // A different number means that this side has begun another innings. The last one is closed
    // first, as the assignment below sets its balls and wickets back to 0.
    if (report.innings != now.number) {
      Close(now, side);
      now = {report.innings};
      ++side.innings;
    }
    const BallData& ball = report.ball;
    const BallData::ScoringData score = ball.scoreInfo.value_or(BallData::ScoringData{});
    const WicketType wicket = ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None;
    // Taken before the ball itself is counted. Otherwise the 36th legal ball, the last of the
    // sixth over, would land in the middle phase.
    const int phase = PhaseOf(now.balls);
    now.balls += ball.ballType == BallType::Valid;
    now.wickets = report.wickets;
    CountBall(ball, phase, side);
    // Taken out whoever bats, so that a hand noted for one ball cannot pass to a later one.
    const std::optional<bool> hand = std::exchange(computerHand, std::nullopt);
    // By hand only the balls are counted. Innings, all-outs and the longest innings stay 0 in
    // these two, and PrintByHand shows none of them.
    if (!report.isUserBatting && hand) CountBall(ball, phase, tally.computerByHand[*hand]);

    std::optional<Stroke>& pending = report.isUserBatting ? userStroke : computerStroke;
    // Emptied on reading, for the same reason as the hand. A ball with no stroke waiting ends here
    // and leaves the stroke tables alone.
    const std::optional<Stroke> played = std::exchange(pending, std::nullopt);
    if (!played) return;
    const auto timing = static_cast<size_t>(played->timing);
    if (report.isUserBatting) {
      ++tally.userStrokes[played->kind][timing];
      tally.userBoundaries[played->kind][timing] += score.playerScored == 4 || score.playerScored == 6;
      return;
    }
    // Runs here are the ball's whole score with its extras, unlike the user's boundaries above,
    // which look at the batsman's own runs.
    StrokeTally& stroke = tally.computerStrokes[played->kind][timing][played->isAtTheStumps];
    ++stroke.balls;
    stroke.runs += score.TotalScore();
    stroke.wickets += wicket != WicketType::None;
    stroke.caught += wicket == WicketType::Caught;
  }

  /// After every frame: each computer delivery to the user's striker once, as it is released, and the stroke that
  /// meets it; the computer striker's stroke once he has chosen it.
  void Watch() {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    const MyPlayer* striker = players ? players->batsman : nullptr;
    // Runs after every frame, also while a match is still loading, when there may be no mechanics
    // or striker yet.
    if (!mechanics || !striker) return;
    if (striker->IsAIPlayer()) {
      const bool isReleased = mechanics->ballMovementScriptObj->curBallState == BallMovement::BallState::BOWLING;
      // Release lasts for many frames, so the ball's data object tells whether this one was
      // already noted. The hand waits here until Add is told of the ball.
      if (isReleased && mechanics->ballData != handSeen) {
        handSeen = mechanics->ballData;
        computerHand = striker->IsLeftHanded();
      }
      // The choice can come frames after the release, so it has a marker of its own and the hand
      // is noted even if no stroke follows.
      if (!mechanics->IsShotDecided() || mechanics->ballData == decided) return;
      decided = mechanics->ballData;
      const bool isBlock = mechanics->battingBallDir == SwipeDirection::Up;
      // A swipe up is a block whatever the shot type says; only then does LOFT separate kind 2
      // from kind 1.
      computerStroke = Stroke{isBlock ? 0u : (mechanics->selectedShotType == ShotType::LOFT ? 2u : 1u),
                              mechanics->shotTiming, mechanics->IsBallOnTheStumps()};
      return;
    }
    // The user's stroke counts from the moment the bat meets the ball; one that misses leaves
    // nothing for Add. Whether the ball was at the stumps is not recorded for him and stays false.
    if (mechanics->isConnectedWithBat && mechanics->ballData != met) {
      met = mechanics->ballData;
      userStroke = Stroke{mechanics->selectedShotType == ShotType::LOFT ? 1u : 0u, mechanics->shotTiming};
    }
    if (mechanics->ballData == seen) return;
    // Only the computer's bowling belongs in the grid.
    if (!players->bowler || !players->bowler->IsAIPlayer()) return;
    if (mechanics->ballMovementScriptObj->curBallState != BallMovement::BallState::BOWLING) return;
    seen = mechanics->ballData;
    const bool isLeftHanded = striker->IsLeftHanded();
    // Mirrored for a left-hander, so that the off column means his own off side and the two hands
    // can be compared.
    const BallDirection line = isLeftHanded ? MirrorLine(mechanics->curBallDir) : mechanics->curBallDir;
    // HEIGHT_WIDE becomes row 0 and OFF column 0. A length or line outside the grid is dropped
    // below, yet the ball is already marked as seen and is not tried again.
    const int row = ToInt(mechanics->currentBallLengthType) - ToInt(BallLength::HEIGHT_WIDE);
    const int column = ToInt(line) - ToInt(BallDirection::OFF);
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns) ++tally.cells[isLeftHanded][row][column];
  }

  /// The innings still open at the end of the match.
  void End() {
    // Add closes an innings only when the same side starts another, so each side's last one is
    // left for here. Call it once a match: closing does not clear the innings, and a second call
    // would count an all-out twice.
    Close(user, tally.user);
    Close(computer, tally.computer);
  }

 private:
  struct Innings {
    int number = 0, balls = 0, wickets = 0;
  };

  // Counts one ball into one side. It runs twice for a computer's ball whose striker is known,
  // once for the side and once for his hand.
  static void CountBall(const BallData& ball, int phase, Batting& side) {
    const BallData::ScoringData score = ball.scoreInfo.value_or(BallData::ScoringData{});
    const bool isLegal = ball.ballType == BallType::Valid;
    side.phaseRuns[phase] += score.TotalScore();
    side.phaseBalls[phase] += isLegal;
    side.balls += isLegal;
    side.runs += score.TotalScore();
    side.fours += score.playerScored == 4;
    side.sixes += score.playerScored == 6;
    if (isLegal && score.playerScored <= 3) {
      // A dot is a legal ball with no runs at all. One with a single extra and nothing off the bat
      // is neither a dot nor a run by the batsmen, so `ran` does not add up to `balls`.
      const bool isDot = score.TotalScore() == 0;
      if (isDot || score.playerScored > 0) ++side.ran[static_cast<size_t>(score.playerScored)];
    }
    side.wides += ball.ballType == BallType::Wide;
    side.fiveWides += ball.ballType == BallType::Wide && score.extrasScored >= 5;
    side.noBalls += IsNoBall(ball.ballType);
    const WicketType wicket = ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None;
    // Every ball counts here; without a wicket it goes to index 0, which Wickets() passes over.
    ++side.out[static_cast<size_t>(ToInt(wicket))];
    if (wicket == WicketType::Runout)
      ++side.runOutOnRun[static_cast<size_t>(
          std::min(score.playerScored, static_cast<int>(side.runOutOnRun.size()) - 1))];
    side.stumpedOffWides += wicket == WicketType::Stumped && ball.ballType == BallType::Wide;
  }

  static void Close(const Innings& innings, Batting& side) {
    // Number 0 marks an innings that never began, as at the first ball of each side.
    if (innings.number == 0) return;
    side.allOut += innings.wickets >= kAllOut;
    if (innings.wickets >= kAllOut) side.allOutBalls += innings.balls;
    side.longest = std::max(side.longest, innings.balls);
  }

  Tally& tally;
  // Named after who bats, not who bowls.
  Innings user, computer;
  std::optional<Stroke> userStroke, computerStroke;
  /// Whether the computer's striker of the ball on its way is left-handed.
  std::optional<bool> computerHand;
  // The last ball dealt with for each purpose, compared by object. Holding on to it also keeps its
  // address from being used again for a later ball, which would then pass for one already counted.
  std::shared_ptr<BallData> seen, met, decided, handSeen;
};

bool StartMatch(Driver& game, MatchFormat format, int testOversPerDay) {
  switch (format) {
    case MatchFormat::quick:
      return errands::StartQuickMatch(game);
    case MatchFormat::twenty:
      return errands::StartExhibition(game, kTwentyOvers);
    default:
      return errands::StartTestMatch(game, testOversPerDay);
  }
}

/// A fresh installation for each match, so that no match resumes another.
bool PlayUnit(const Unit& unit, const BalanceOptions& options, Tally& tally) {
  for (int match = unit.first; match < unit.last; ++match) {
    // Made from the match's number and the unit's settings, not from the process, so cutting the
    // work differently gives the same seeds. With seed 1, match 2 and the enum terms at 0 it is
    // 1,000,003 + 15,838 = 1,015,841.
    const uint64_t seed = options.seed * 1'000'003 + static_cast<uint64_t>(match) * 7919 +
                          static_cast<uint64_t>(ToInt(unit.format)) * 101 +
                          static_cast<uint64_t>(ToInt(unit.skill)) * 11 + static_cast<uint64_t>(ToInt(unit.level));
    Driver game({.engine = {.seed = seed}});
    // Failing to reach the menu or to start a match gives up the whole unit. A match that stops
    // halfway is only counted as stalled, and the next one goes on.
    if (!game.UntilScreen(UIScreenID::MainMenu)) return errands::Explain(game, false);
    GameManager::Instance()->SetGameDifficulty(unit.level);
    if (!StartMatch(game, unit.format, options.testOversPerDay)) return errands::Explain(game, false);
    Autoplay player(game, unit.skill, seed);
    MatchCount count(tally);
    player.onDelivery = [&](const DeliveryReport& report) { count.Add(report); };
    game.afterFrame = [&] { count.Watch(); };
    const bool played = player.Play();
    // The hook refers to `count`, which is destroyed before `game`, so it is taken off while both
    // still exist.
    game.afterFrame = nullptr;
    // Before the check below, so that a stalled match's open innings is closed as well.
    count.End();
    if (!played) {
      fmt::print(stderr, "seed {}: {}\n", seed, game.Failure());
      ++tally.stalled;
      continue;
    }
    ++tally.matches;
    tally.won += Autoplay::Result() == "won";
  }
  return true;
}

// Fifty quick matches become 0 to 20, 20 to 40 and 40 to 50, for each skill and level. The place
// in this list is the unit's index into the tallies.
std::vector<Unit> UnitsOf(const BalanceOptions& options) {
  std::vector<Unit> units;
  for (const MatchFormat format : options.formats)
    for (const Skill skill : options.skills)
      for (const GameDiffulty level : options.levels)
        for (int first = 0; first < options.matches; first += MatchesAPiece(format))
          units.push_back({format, skill, level, first, std::min(options.matches, first + MatchesAPiece(format))});
  return units;
}

/// Each unit in a child of its own, `jobs` at a time. False when one of them failed.
template <size_t N>
bool PlayAll(const std::vector<Unit>& units, const BalanceOptions& options, std::array<Tally, N>& tallies) {
  size_t next = 0;
  int running = 0;
  bool passed = true;
  // Starts children while there are units and free jobs, and otherwise waits for any one to end.
  // `jobs` must be at least 1, or no unit would start.
  while (next < units.size() || running > 0) {
    if (next < units.size() && running < options.jobs) {
      // Text still in the buffers would be copied by the fork and printed by both processes.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        // The child has its own copy of `next` from the moment of the fork, while the tally it
        // fills is shared. With noexcept, an exception ends the child there instead of unwinding
        // into the parent's loop.
        const bool played = [&]() noexcept { return PlayUnit(units[next], options, tallies[next]); }();
        // `_exit` skips the usual clean-up, the flushing of buffers included.
        std::fflush(nullptr);
        _exit(played ? 0 : 1);
      }
      if (child < 0) return false;
      ++next, ++running;
      continue;
    }
    int status = 0;
    if (wait(&status) < 0) return false;
    --running;
    // A child killed by a signal counts as failed too. The remaining units are still played, so
    // one failure does not lose the other figures.
    passed = passed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return passed;
}

std::string CellsOf(const Tally& tally, bool isLeftHanded) {
  constexpr std::array kRowNames = {"high", "short", "good", "full"};
  std::string text;
  // From full down to high, each with its counts in the order off, straight, leg, wide.
  for (int row = kRows - 1; row >= 0; --row) {
    const auto& counts = tally.cells[isLeftHanded][row];
    text += fmt::format(" {} {}/{}/{}/{}", kRowNames[row], counts[0], counts[1], counts[2], counts[3]);
  }
  return text;
}

/// Every cell of the grid that a stroke can be played in has seen balls, to either hand.
bool CoversEveryCell(const Tally& tally) {
  // Leaves out row 0, the high balls, and the last column, the wide ones: three rows by three
  // columns for two hands, 18 cells.
  for (const bool isLeftHanded : {false, true})
    for (int row = 1; row < kRows; ++row)
      for (int column = 0; column < kColumns - 1; ++column)
        if (tally.cells[isLeftHanded][row][column] == 0) return false;
  return true;
}

void PrintBatting(std::string_view who, const Batting& side, MatchFormat format) {
  // Overs are printed as decimal fractions and not in the scorer's notation: 117 legal balls are
  // 19.5 overs, not 19.3.
  fmt::print(
      "  {} batting: {} innings, {} balls, {:.2f} an over, a wicket every {:.1f} balls, all out in {} of {} (in {:.1f} "
      "overs on average), innings of {:.1f} overs on average (longest {:.1f}), boundaries {:.1f}% of balls, fours "
      "{:.1f}%\n"
      "    dots {:.1f}%, singles {:.1f}%, twos {:.2f}%, threes {:.2f}% of balls\n",
      who, side.innings, side.balls, AnOver(side.runs, side.balls), side.BallsAWicket(), side.allOut, side.innings,
      Ratio(side.allOutBalls, kBallsPerOver * side.allOut), Ratio(side.balls, kBallsPerOver * side.innings),
      1.0 * side.longest / kBallsPerOver, Share(side.fours + side.sixes, side.balls), Share(side.fours, side.balls),
      Share(side.Ran(0), side.balls), Share(side.Ran(1), side.balls), Share(side.Ran(2), side.balls),
      Share(side.Ran(3), side.balls));
  if (format == MatchFormat::twenty) {
    fmt::print("    an over in overs 1-6 {:.2f}, 7-15 {:.2f}, 16-20 {:.2f}\n",
               AnOver(side.phaseRuns[0], side.phaseBalls[0]), AnOver(side.phaseRuns[1], side.phaseBalls[1]),
               AnOver(side.phaseRuns[2], side.phaseBalls[2]));
  }
  std::string mix;
  for (const WicketType kind : EnumValues<WicketType>())
    if (kind != WicketType::None)
      mix += fmt::format(" {} {} ({:.0f}%)", EnumName(kind), side.Out(kind), side.OutShare(kind));
  fmt::print(
      "    {} wickets:{}; stumped off wides {}; bowled to: wides {} ({} for five), no-balls {:.2f} in 100 balls\n",
      side.Wickets(), mix, side.stumpedOffWides, side.wides, side.fiveWides, Share(side.noBalls, side.balls));
  if (side.Out(WicketType::Runout) > 0) {
    fmt::print("    run out on the first run {}, the second {}, the third or later {}\n", side.runOutOnRun[0],
               side.runOutOnRun[1], side.runOutOnRun[2]);
  }
}

/// One line for each hand of the computer's striker.
void PrintByHand(const Tally& tally) {
  for (const bool isLeftHanded : {false, true}) {
    const Batting& side = tally.computerByHand[isLeftHanded];
    fmt::print(
        "    its {}-handed strikers: {} balls, {:.2f} an over, a wicket every {:.1f} balls, boundaries {:.1f}%, "
        "caught/bowled/lbw/run out {}/{}/{}/{}\n",
        isLeftHanded ? "left" : "right", side.balls, AnOver(side.runs, side.balls), side.BallsAWicket(),
        Share(side.fours + side.sixes, side.balls), side.Out(WicketType::Caught), side.Out(WicketType::Bowled),
        side.Out(WicketType::LBW), side.Out(WicketType::Runout));
  }
}

void Print(std::string_view who, const Tally& tally, MatchFormat format) {
  fmt::print("{}: {} matches ({} won by the user, {} stalled)\n", who, tally.matches, tally.won, tally.stalled);
  PrintBatting("the computer", tally.computer, format);
  PrintByHand(tally);
  PrintBatting("the user", tally.user, format);
  fmt::print("    the computer's deliveries to a right-hander (off/straight/leg/wide):{}\n    to a left-hander:{}\n",
             CellsOf(tally, false), CellsOf(tally, true));
  for (const size_t isLofted : {0u, 1u}) {
    std::string text;
    // Starts at 1, passing over the timing NONE.
    for (size_t timing = 1; timing < kTimings; ++timing) {
      const int played = tally.userStrokes[isLofted][timing];
      if (played > 0)
        text += fmt::format(" {} {}/{}", kTimingNames[timing], tally.userBoundaries[isLofted][timing], played);
    }
    fmt::print("    the user's boundaries of strokes met {}:{}\n", isLofted ? "lofted" : "along the ground", text);
  }
  // Added up first, because each line below is a share of all the computer's strokes and not of
  // the balls it faced.
  int strokes = 0;
  for (const auto& byTiming : tally.computerStrokes)
    for (const auto& byLine : byTiming)
      for (const StrokeTally& stroke : byLine) strokes += stroke.balls;
  fmt::print("    the computer's strokes:\n");
  for (size_t kind = 0; kind < kStrokeKinds; ++kind)
    for (size_t timing = 0; timing < kTimings; ++timing)
      for (const size_t atTheStumps : {0u, 1u}) {
        const StrokeTally& stroke = tally.computerStrokes[kind][timing][atTheStumps];
        if (stroke.balls == 0) continue;
        fmt::print(
            "      {:<34} {:5.1f}% of balls, {:.2f} runs a ball, out {:.1f}% (caught {:.1f}%)\n",
            fmt::format("{} {}{}", kStrokeNames[kind], kTimingNames[timing], atTheStumps ? " at the stumps" : ""),
            Share(stroke.balls, strokes), Ratio(stroke.runs, stroke.balls), Share(stroke.wickets, stroke.balls),
            Share(stroke.caught, stroke.balls));
      }
}

/// Says which of cricket's marks a format's figures miss; true when they meet them all.
class Marks {
 public:
  // Prints a miss and carries on, so that one run shows every mark that failed. Once false,
  // `passed` stays false.
  void Expect(bool met, std::string_view mark) {
    if (met) return;
    fmt::print("  missed: {}\n", mark);
    passed = false;
  }

  bool passed = true;
};

// Both ends count as within.
template <class Figure>
bool Between(Figure figure, double least, double most) {
  return figure >= least && figure <= most;
}

/// The marks of one format, from its tallies by skill and level, [expert][Hard], and all of them together.
void Judge(MatchFormat format, const std::array<std::array<Tally, 2>, 2>& by, const Tally& all, Marks& marks) {
  // The enum numbers serve as indices, so Skill and GameDiffulty must each stay within 0 and 1. A
  // pairing that was not played is an empty tally.
  const auto& expert = by[ToInt(Skill::expert)];
  const Tally& expertEasy = expert[ToInt(GameDiffulty::Easy)];
  const Batting& bats = all.computer;
  marks.Expect(all.stalled == 0, "every match played to its end");
  if (format == MatchFormat::quick) {
    for (const Tally& tally : expert)
      marks.Expect(10 * (tally.user.fours + tally.user.sixes) < 3 * tally.user.balls,
                   "the expert's boundaries under 30% of balls");
  }
  if (format == MatchFormat::test) {
    for (const Tally& tally : expert)
      marks.Expect(AnOver(tally.user.runs, tally.user.balls) < 5, "the expert under 5 an over");
    marks.Expect(Ratio(bats.balls, kBallsPerOver * bats.innings) >= 50, "the computer's innings 50 overs or more");
  }
  if (format == MatchFormat::twenty) {
    if (expertEasy.computer.innings > 0)
      marks.Expect(4 * expertEasy.computer.allOut < expertEasy.computer.innings,
                   "the computer all out in under a quarter of its innings against the expert on Easy");
    marks.Expect(Between(bats.BallsAWicket(), 15, 30), "the computer losing a wicket every 15 to 30 balls");
    marks.Expect(AnOver(bats.phaseRuns[2], bats.phaseBalls[2]) > AnOver(bats.phaseRuns[1], bats.phaseBalls[1]),
                 "the computer scoring faster in the last five overs than in the middle");
  }
  // Over both users together: chasing the few runs that the novice makes on Hard, the computer need not score as fast
  // as on Easy.
  Batting easy, hard;
  for (const auto& skill : by) {
    easy.Add(skill[ToInt(GameDiffulty::Easy)].computer);
    hard.Add(skill[ToInt(GameDiffulty::Hard)].computer);
  }
  // Compared only if both levels were played, since an empty side would give rates of 0.
  if (easy.balls > 0 && hard.balls > 0) {
    marks.Expect(
        hard.BallsAWicket() > easy.BallsAWicket() && AnOver(hard.runs, hard.balls) > AnOver(easy.runs, easy.balls),
        "the computer batting better on Hard than on Easy, in wickets and in runs");
  }
  // The mix of dismissals is judged where the bowling is a bowler's: the novice bowls a fifth of his balls wide and
  // seldom at the stumps, so that he can only have the computer caught.
  Batting againstTheExpert = expertEasy.computer;
  againstTheExpert.Add(expert[ToInt(GameDiffulty::Hard)].computer);
  // Without a wicket against the expert the shares would all be 0, which says nothing about the
  // mix, so the three marks are let through.
  const bool hasExpert = againstTheExpert.Wickets() > 0;
  marks.Expect(!hasExpert || Between(againstTheExpert.OutShare(WicketType::Caught), 50, 70),
               "the computer caught in 50-70% of its dismissals by the expert");
  marks.Expect(!hasExpert || Between(againstTheExpert.OutShare(WicketType::Bowled), 15, 30), "bowled in 15-30%");
  marks.Expect(!hasExpert || Between(againstTheExpert.OutShare(WicketType::LBW), 8, 20), "lbw in 8-20%");
  for (const auto& skill : by) {
    Batting against = skill[ToInt(GameDiffulty::Easy)].computer;
    against.Add(skill[ToInt(GameDiffulty::Hard)].computer);
    marks.Expect(against.OutShare(WicketType::Runout) < 10, "run out in under 10% of its dismissals by either user");
  }
  marks.Expect(bats.OutShare(WicketType::Stumped) < 5, "stumped in under 5% (by either user)");
  for (const WicketType kind : {WicketType::Caught, WicketType::Bowled, WicketType::LBW})
    marks.Expect(all.user.Out(kind) > 0, "the user out caught, bowled and lbw");
  // Both sides' bowling together. With no wides at all, 0 < 0 would be a miss, hence the second
  // condition.
  const int wides = all.user.wides + bats.wides, fiveWides = all.user.fiveWides + bats.fiveWides;
  marks.Expect(10 * fiveWides < wides || wides == 0, "five wides under 10% of wides");
  for (const Batting* side : {&all.user, &bats})
    marks.Expect(side->balls == 0 || Between(Share(side->Ran(3), side->balls), 0.5, 1.5),
                 "threes 0.5-1.5% of balls, for either side");
  marks.Expect(all.user.Ran(1) + bats.Ran(1) > all.user.Ran(2) + bats.Ran(2), "singles more often than twos");
  marks.Expect(CoversEveryCell(all), "the computer's bowling covering every line and length to either hand");
}

}  // namespace

bool MeasureBalance(const BalanceOptions& options) {
  constexpr size_t kMostUnits = 2048;
  const std::vector<Unit> units = UnitsOf(options);
  // The shared array has a fixed size, so too long a list is refused before anything is played.
  if (units.size() > kMostUnits) return false;
  // Mapped before PlayAll forks; counts put in ordinary memory would vanish with the child.
  const Shared<std::array<Tally, kMostUnits>> tallies;
  Marks marks;
  // A failed child misses this mark, but the figures gathered are still printed and judged.
  marks.Expect(PlayAll(units, options, *tallies), "every game ended cleanly");

  std::vector<std::pair<MatchFormat, double>> noBallRates;
  for (const MatchFormat format : options.formats) {
    // Fresh for each format, so that Judge sees no balls of another one.
    std::array<std::array<Tally, 2>, 2> by{};
    Tally all;
    for (const Skill skill : options.skills) {
      for (const GameDiffulty level : options.levels) {
        Tally& tally = by[ToInt(skill)][ToInt(level)];
        for (size_t unit = 0; unit < units.size(); ++unit) {
          const Unit& it = units[unit];
          // Gathers all the units of this pairing, however many pieces its matches were cut into.
          if (it.format == format && it.skill == skill && it.level == level) tally.Add((*tallies)[unit]);
        }
        Print(fmt::format("{} {} {}", EnumName(format), EnumName(skill), EnumName(level)), tally, format);
        all.Add(tally);
      }
    }
    Print(fmt::format("{} in all", EnumName(format)), all, format);
    Judge(format, by, all, marks);
    noBallRates.emplace_back(format,
                             Share(all.user.noBalls + all.computer.noBalls, all.user.balls + all.computer.balls));
  }
  // Needs at least one format, as an empty list has no least or greatest.
  const auto [fewest, most] = std::ranges::minmax(noBallRates, {}, &std::pair<MatchFormat, double>::second);
  std::string rates;
  for (const auto& [format, rate] : noBallRates) rates += fmt::format(" {} {:.2f}", EnumName(format), rate);
  fmt::print("no-balls in 100 balls:{}\n", rates);
  // Rates of 0.5 and 1.0 still pass, 0.5 and 1.1 do not. If one format has none at all, the others
  // must have none either.
  marks.Expect(most.second <= 2 * fewest.second, "no-balls at a like rate in every format");
  fmt::print("{}\n", marks.passed ? "the figures are those of cricket" : "the figures are not those of cricket");
  return marks.passed;
}

}  // namespace taviq
