/*
 * Plays many matches in child processes and judges whether the scoring looks like cricket. UnitsOf
 * cuts the work into pieces, PlayAll forks a child for each, and PlayUnit plays its matches. Two
 * callbacks fill the child's Tally: WatchLines looks at the game after each frame and notes the
 * computer's line and the user's stroke, and Count books each reported delivery together with that
 * stroke. The tallies lie in shared memory, so MeasureScoring sets them up before the forks; it
 * then adds them up, prints them and applies the limits.
 */
#include "soak/scoring.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/batting_grid.h"
#include "drive/autoplay.h"
#include "framework/game_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "soak/child.h"
#include "soak/errands.h"

namespace taviq {
namespace {

constexpr int kRows = 4;     // BallLength from HEIGHT_WIDE to FULL_LENGTH
constexpr int kColumns = 4;  // BallDirection from OFF to WIDE
constexpr int kWicketKinds = 6;
constexpr int kTimings = 7;  // ShotTiming from NONE to MISS
constexpr int kTwentyOvers = 20;

/// What one run of matches of one format, skill and difficulty produced. It lives in memory that the children share.
struct Tally {
  // Plain numbers and fixed arrays only: a vector or string would keep its data on the child's own
  // heap, where the parent cannot read it.
  int matches = 0, won = 0, stalled = 0;
  // The user batting against the computer.
  int userInnings = 0, balls = 0, runs = 0, fours = 0, sixes = 0, threes = 0;
  std::array<int, kWicketKinds> out{};
  int wides = 0, fiveWides = 0, noBalls = 0;
  // The computer batting against the user.
  int computerBalls = 0, computerThrees = 0;
  /// Where the computer's deliveries pass the user's striker, in his own terms: [left-handed][row][column].
  std::array<std::array<std::array<int, kColumns>, kRows>, 2> cells{};
  /// The user's strokes that met the ball, and the boundaries among them: [lofted][timing].
  std::array<std::array<int, kTimings>, 2> strokes{}, boundaries{};

  // Adds field by field, so a new counter must be added here too, or it stays zero in all the
  // printed figures.
  void Add(const Tally& other) {
    const auto sum = [](auto& into, const auto& from) {
      for (size_t i = 0; i < into.size(); ++i) into[i] += from[i];
    };
    matches += other.matches, won += other.won, stalled += other.stalled;
    userInnings += other.userInnings, balls += other.balls, runs += other.runs;
    fours += other.fours, sixes += other.sixes, threes += other.threes;
    sum(out, other.out);
    wides += other.wides, fiveWides += other.fiveWides, noBalls += other.noBalls;
    computerBalls += other.computerBalls, computerThrees += other.computerThrees;
    for (size_t hand = 0; hand < cells.size(); ++hand)
      for (size_t row = 0; row < cells[hand].size(); ++row) sum(cells[hand][row], other.cells[hand][row]);
    for (size_t lofted = 0; lofted < strokes.size(); ++lofted) {
      sum(strokes[lofted], other.strokes[lofted]);
      sum(boundaries[lofted], other.boundaries[lofted]);
    }
  }

  // Sums entries 1 to 5, the five ways of getting out that Print names, and leaves out entry 0.
  int Dismissals() const {
    int total = 0;
    for (size_t kind = 1; kind < out.size(); ++kind) total += out[kind];
    return total;
  }
};

struct Unit {
  ScoringFormat format = ScoringFormat::Quick;
  Skill skill = Skill::expert;
  GameDiffulty level = GameDiffulty::Easy;
  // `last` is not played itself: 4 and 8 stand for matches 4, 5, 6 and 7.
  int first = 0, last = 0;  ///< Matches, by number.
};

const char* NameOf(ScoringFormat format) {
  switch (format) {
    case ScoringFormat::Quick:
      return "quick";
    case ScoringFormat::Twenty:
      return "20 overs";
    default:
      return "test";
  }
}

/// A test match takes a while; smaller pieces keep every job busy.
int MatchesAPiece(ScoringFormat format) {
  switch (format) {
    case ScoringFormat::Quick:
      return 20;
    case ScoringFormat::Twenty:
      return 4;
    default:
      return 1;
  }
}

bool IsNoBall(BallType type) { return type == BallType::LegNoBall || type == BallType::HighNoBall; }

/// The user's stroke that met the current ball: whether lofted, and its timing.
struct Stroke {
  bool isLofted = false;
  ShotTiming timing = ShotTiming::NONE;
};

void Count(const DeliveryReport& report, Tally& tally, int& lastUserInnings, std::optional<Stroke>& stroke) {
  const BallData& ball = report.ball;
  // A delivery without a score counts as one with no runs and no extras.
  const BallData::ScoringData score = ball.scoreInfo.value_or(BallData::ScoringData{});
  const bool isLegal = ball.ballType == BallType::Valid;
  if (!report.isUserBatting) {
    tally.computerBalls += isLegal;
    tally.computerThrees += isLegal && score.playerScored == 3;
    return;
  }
  // The caller keeps the last innings number for the length of one match, so an innings is counted
  // at its first delivery with the user batting.
  if (report.innings != lastUserInnings) ++tally.userInnings;
  lastUserInnings = report.innings;
  tally.balls += isLegal;
  // Runs, fours and sixes count off wides and no-balls too, while `balls` takes legal deliveries
  // only. The rate is therefore all runs per legal ball: 8 runs from 6 legal balls and a wide make
  // 8.00 an over.
  tally.runs += score.TotalScore();
  tally.fours += score.playerScored == 4;
  tally.sixes += score.playerScored == 6;
  tally.threes += isLegal && score.playerScored == 3;
  tally.wides += ball.ballType == BallType::Wide;
  tally.fiveWides += ball.ballType == BallType::Wide && score.extrasScored >= 5;
  tally.noBalls += IsNoBall(ball.ballType);
  const WicketType wicket = ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None;
  ++tally.out[static_cast<size_t>(ToInt(wicket))];
  // Takes the stroke and empties the slot in one step, so that a later delivery the bat does not
  // meet cannot count it again.
  if (const std::optional<Stroke> played = std::exchange(stroke, std::nullopt)) {
    const auto timing = static_cast<size_t>(played->timing);
    ++tally.strokes[played->isLofted][timing];
    tally.boundaries[played->isLofted][timing] += score.playerScored == 4 || score.playerScored == 6;
  }
}

/// Each computer delivery to the user's striker, once, as it is released, and the stroke that meets it.
std::function<void()> WatchLines(Tally& tally, std::optional<Stroke>& stroke) {
  // `seen` and `met` last from frame to frame and make each ball count once, though it is in play
  // for many frames. As they share ownership, the ball they compare with stays alive and its
  // address cannot be reused by the next one.
  return [&tally, &stroke, seen = std::shared_ptr<BallData>(), met = std::shared_ptr<BallData>()]() mutable {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    const MyPlayer* striker = players ? players->batsman : nullptr;
    if (!mechanics || !striker || striker->IsAIPlayer()) return;
    // Comes before the check of `seen`, because the bat meets the ball after its release, when the
    // ball has been marked as seen already.
    if (mechanics->isConnectedWithBat && mechanics->ballData != met) {
      met = mechanics->ballData;
      stroke = Stroke{mechanics->selectedShotType == ShotType::LOFT, mechanics->shotTiming};
    }
    if (mechanics->ballData == seen) return;
    if (!players->bowler || !players->bowler->IsAIPlayer()) return;
    // Not released yet: `seen` stays as it is, so that the next frame looks at this ball again.
    if (mechanics->ballMovementScriptObj->curBallState != BallMovement::BallState::BOWLING) return;
    seen = mechanics->ballData;
    const bool isLeftHanded = striker->IsLeftHanded();
    // Mirrored for a left-hander, so that a column means the same side of the striker for either
    // hand.
    const BallDirection line = isLeftHanded ? MirrorLine(mechanics->curBallDir) : mechanics->curBallDir;
    const int row = ToInt(mechanics->currentBallLengthType) - ToInt(BallLength::HEIGHT_WIDE);
    const int column = ToInt(line) - ToInt(BallDirection::OFF);
    // A length or line outside the grid is dropped, so the cells may add up to fewer than the
    // deliveries bowled.
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns) ++tally.cells[isLeftHanded][row][column];
  };
}

bool StartMatch(Driver& game, ScoringFormat format, int testOversPerDay) {
  switch (format) {
    case ScoringFormat::Quick:
      return errands::StartQuickMatch(game);
    case ScoringFormat::Twenty:
      return errands::StartExhibition(game, kTwentyOvers);
    default:
      return errands::StartTestMatch(game, testOversPerDay);
  }
}

/// A fresh installation for each match, so that no match resumes another.
bool PlayUnit(const Unit& unit, const ScoringOptions& options, Tally& tally) {
  for (int match = unit.first; match < unit.last; ++match) {
    // The seed comes from the match's own number and settings, not from the unit or child that
    // plays it, so cutting the work differently leaves it the same. With options.seed 1, match 2
    // of 20 overs gives 1,000,003 + 15,838 + 101 = 1,015,942, plus the terms for skill and level.
    const uint64_t seed = options.seed * 1'000'003 + static_cast<uint64_t>(match) * 7919 +
                          static_cast<uint64_t>(ToInt(unit.format)) * 101 +
                          static_cast<uint64_t>(ToInt(unit.skill)) * 11 + static_cast<uint64_t>(ToInt(unit.level));
    Driver game({.engine = {.seed = seed}});
    if (!game.UntilScreen(UIScreenID::MainMenu)) return errands::Explain(game, false);
    GameManager::Instance()->SetGameDifficulty(unit.level);
    if (!StartMatch(game, unit.format, options.testOversPerDay)) return errands::Explain(game, false);
    Autoplay player(game, unit.skill, seed);
    int lastUserInnings = 0;
    std::optional<Stroke> stroke;
    player.onDelivery = [&](const DeliveryReport& report) { Count(report, tally, lastUserInnings, stroke); };
    game.afterFrame = WatchLines(tally, stroke);
    // A stall does not fail the unit. Its seed is printed, the deliveries counted so far stay in
    // the tally, and the next match goes on; MeasureScoring fails the run later by the `stalled`
    // count.
    if (!player.Play()) {
      fmt::print(stderr, "seed {}: {}\n", seed, game.Failure());
      ++tally.stalled;
      continue;
    }
    game.afterFrame = nullptr;
    ++tally.matches;
    tally.won += Autoplay::Result() == "won";
  }
  return true;
}

// With 10 matches, each pair of skill and level gets one quick unit (0 to 10), three of 20 overs
// (0 to 4, 4 to 8, 8 to 10) and ten of tests. That is 14 units, or 56 for the four pairs.
std::vector<Unit> UnitsOf(const ScoringOptions& options) {
  std::vector<Unit> units;
  for (const ScoringFormat format : options.formats)
    for (const Skill skill : {Skill::expert, Skill::novice})
      for (const GameDiffulty level : {GameDiffulty::Easy, GameDiffulty::Hard})
        for (int first = 0; first < options.matches; first += MatchesAPiece(format))
          units.push_back({format, skill, level, first, std::min(options.matches, first + MatchesAPiece(format))});
  return units;
}

/// Each unit in a child of its own, `jobs` at a time. False when one of them failed.
template <size_t N>
bool PlayAll(const std::vector<Unit>& units, const ScoringOptions& options, std::array<Tally, N>& tallies) {
  size_t next = 0;
  int running = 0;
  bool passed = true;
  while (next < units.size() || running > 0) {
    // Forks until `jobs` children run or no units are left; after that each pass waits for one
    // child to end before another may start.
    if (next < units.size() && running < options.jobs) {
      // Output still in the buffers would be copied into the child and printed twice.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        // The child writes only to the tally of its own unit, so no lock is needed. An exception
        // that reaches noexcept ends the child by a signal, which the parent takes as a failure,
        // and cannot unwind into the child's copy of the parent's calls.
        const bool played = [&]() noexcept { return PlayUnit(units[next], options, tallies[next]); }();
        // _exit does not flush the standard streams, so what the child printed would be lost
        // without this.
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
    // One failed child makes the result false for good, but the remaining units are still played.
    passed = passed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return passed;
}

// A percentage: 3 of 200 gives 1.5. An empty whole gives 0 and avoids a division by zero.
double Share(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

std::string CellsOf(const Tally& tally, bool isLeftHanded) {
  constexpr std::array kRowNames = {"high", "short", "good", "full"};
  std::string text;
  // Runs from the highest row down, so the text begins with the full balls and ends with the high
  // ones.
  for (int row = kRows - 1; row >= 0; --row) {
    const auto& counts = tally.cells[isLeftHanded][row];
    text += fmt::format(" {} {}/{}/{}/{}", kRowNames[row], counts[0], counts[1], counts[2], counts[3]);
  }
  return text;
}

/// Every cell of the grid that a stroke can be played in has seen balls, to either hand.
bool CoversEveryCell(const Tally& tally) {
  // Row 0 and the last column, which Print calls high and wide, are left out. That leaves 3 by 3
  // cells for each hand, and a single empty one among the 18 fails.
  for (const bool isLeftHanded : {false, true})
    for (int row = 1; row < kRows; ++row)
      for (int column = 0; column < kColumns - 1; ++column)
        if (tally.cells[isLeftHanded][row][column] == 0) return false;
  return true;
}

void Print(std::string_view who, const Tally& tally) {
  const int boundaries = tally.fours + tally.sixes;
  fmt::print(
      "{}: {} matches ({} won, {} stalled); the user: {} innings, {} balls, {:.2f} an over, boundaries {:.1f}%, "
      "fours {:.1f}%, threes {:.2f}%, out {} (bowled {}, lbw {}, caught {}, run out {}, stumped {}); the computer: "
      "wides {} ({} for five, {:.0f}%), no-balls {:.2f} an innings, threes run off it {:.2f}%\n",
      who, tally.matches, tally.won, tally.stalled, tally.userInnings, tally.balls,
      tally.balls > 0 ? 6.0 * tally.runs / tally.balls : 0, Share(boundaries, tally.balls),
      Share(tally.fours, tally.balls), Share(tally.threes, tally.balls), tally.Dismissals(), tally.out[1], tally.out[2],
      tally.out[3], tally.out[4], tally.out[5], tally.wides, tally.fiveWides, Share(tally.fiveWides, tally.wides),
      tally.userInnings > 0 ? 1.0 * tally.noBalls / tally.userInnings : 0,
      Share(tally.computerThrees, tally.computerBalls));
  fmt::print("    right-hander (off/straight/leg/wide):{}\n    left-hander:{}\n", CellsOf(tally, false),
             CellsOf(tally, true));
  constexpr std::array kTimingNames = {"none", "early", "good", "perfect", "late but good", "late", "miss"};
  for (const bool isLofted : {false, true}) {
    std::string text;
    // Starts at 1 to pass over "none"; timings with no strokes are not printed. An entry such as
    // "good 3/12" means 3 boundaries from 12 strokes.
    for (size_t timing = 1; timing < kTimingNames.size(); ++timing) {
      const int played = tally.strokes[isLofted][timing];
      if (played > 0)
        text += fmt::format(" {} {}/{}", kTimingNames[timing], tally.boundaries[isLofted][timing], played);
    }
    fmt::print("    boundaries of strokes met {}:{}\n", isLofted ? "lofted" : "along the ground", text);
  }
}

}  // namespace

bool MeasureScoring(const ScoringOptions& options) {
  constexpr size_t kMostUnits = 2048;
  const std::vector<Unit> units = UnitsOf(options);
  // The shared array has a fixed size, so a larger plan is refused before anything is played.
  // Tests alone reach the limit at 512 matches, since 512 times four pairs of skill and level is
  // 2048.
  if (units.size() > kMostUnits) return false;
  const Shared<std::array<Tally, kMostUnits>> tallies;
  bool passed = PlayAll(units, options, *tallies);

  for (const ScoringFormat format : options.formats) {
    Tally all;
    for (const Skill skill : {Skill::expert, Skill::novice}) {
      for (const GameDiffulty level : {GameDiffulty::Easy, GameDiffulty::Hard}) {
        Tally tally;
        // Units are matched by their settings and not by position, so the order in which UnitsOf
        // lists them does not matter here.
        for (size_t unit = 0; unit < units.size(); ++unit) {
          const Unit& it = units[unit];
          if (it.format == format && it.skill == skill && it.level == level) tally.Add((*tallies)[unit]);
        }
        Print(fmt::format("{} {} {}", NameOf(format), EnumName(skill), EnumName(level)), tally);
        all.Add(tally);
        const double anOver = tally.balls > 0 ? 6.0 * tally.runs / tally.balls : 0;
        // The expert's boundaries must stay below 30% of his legal balls in quick matches: 29 in
        // 100 pass, 30 fail. The whole-number form avoids rounding at the limit, and having no
        // balls at all fails too.
        if (skill == Skill::expert && format == ScoringFormat::Quick &&
            10 * (tally.fours + tally.sixes) >= 3 * tally.balls)
          passed = false;
        // Exactly 5 an over fails as well, for example 100 runs from 120 balls.
        if (skill == Skill::expert && format == ScoringFormat::Test && anOver >= 5) passed = false;
      }
    }
    Print(fmt::format("{} in all", NameOf(format)), all);
    // Wides for five must be fewer than a tenth of all wides: 2 of 30 pass, 3 of 30 fail. As the
    // comparison is strict, a format without a single wide fails.
    passed = passed && all.stalled == 0 && 10 * all.fiveWides < all.wides;
    passed = passed && all.out[ToInt(WicketType::LBW)] > 0 && all.out[ToInt(WicketType::Bowled)] > 0;
    const int threes = all.threes + all.computerThrees, balls = all.balls + all.computerBalls;
    // Threes by both sides must be between 0.5% and 1.5% of their legal balls, limits included: 10
    // to 30 in 2000 balls.
    passed = passed && 200 * threes >= balls && 1000 * threes <= 15 * balls && CoversEveryCell(all);
  }
  fmt::print("{}\n", passed ? "the figures are those of cricket" : "the figures are not those of cricket");
  return passed;
}

}  // namespace taviq
