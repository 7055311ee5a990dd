/*
 * Turns a tournament's progress into one line of text and back. Writing is a single format call
 * over small helpers; reading goes through a Reader that takes the sections one after another and
 * moves a cursor along. A failed check does not stop the reading: the value becomes a default and
 * a flag drops, so FromText reads to the end and judges once. ToText and FromText therefore have
 * to name the same tags in the same order.
 */
#include "modes/tournament/tournament_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/ranges.h"
#include "engine/core/text.h"

// The text is eleven sections of "tag#value" joined by '#'. A list's items are joined by '@' and the fields of an item
// by '_'; sides and stages are written as their numbers.
namespace taviq {
namespace {

// These follow the order in LineText and in ResultText, where two sides of five fields make ten. A
// field added there needs a higher count here, and a matching read.
constexpr int kStatsFields = 6;
constexpr int kResultFields = 10;
/// Beyond any count of overs, runs or points.
constexpr int kLargestNumber = 10'000;

// Items needs only begin and end, so a PointsTable can be passed as readily as a vector.
template <class Items, class Write>
std::string JoinEach(const Items& items, std::string_view separator, Write write) {
  std::vector<std::string> pieces;
  pieces.reserve(std::distance(items.begin(), items.end()));
  for (const auto& item : items) pieces.push_back(write(item));
  return Join(pieces, separator);
}

std::string TeamsText(const std::vector<Nation>& teams) {
  return JoinEach(teams, "@", [](Nation team) { return std::to_string(ToInt(team)); });
}

// The side and its stats are parted by '@', the same sign that parts the lines, so Table reads the
// items in pairs. The average keeps three decimals: 0.41237 comes back as 0.412, and a progress
// read back may then compare unequal to the one written.
std::string LineText(const TeamStats& line) {
  return fmt::format("{}@{}_{}_{}_{}_{}_{:.3f}", ToInt(line.team), line.matchesPlayed, line.matchesWon,
                     line.matchesLost, line.matchesTie, line.points, line.average);
}

// Fixtures are joined by '_' as well, which makes the section a flat list: 3 against 5 and 2
// against 7 give "3_5_2_7".
std::string FixtureText(const Fixture& fixture) { return Join({ToInt(fixture.teamA), ToInt(fixture.teamB)}, "_"); }

std::string SideText(const TeamMatchResult& side) {
  return Join({ToInt(side.team), side.score, side.wicketsFelt, side.ballPlayed, side.isChasing}, "_");
}

std::string ResultText(const MatchResult& result) {
  return SideText(result.winnerTeam) + "_" + SideText(result.looserTeam);
}

/// Reads the sections in their order. The first thing that is not what it should be spoils the whole reading.
class Reader {
 public:
  explicit Reader(std::string_view text) : fields(Split(text, '#')) {}

  bool IsGood() const { return good; }

  /// The value of the next section, which must have this tag.
  std::string Section(std::string_view tag) {
    // Both the tag and its value must be there before either is used. On failure the cursor stays
    // put and the value is empty.
    if (!Require(HasIndex(fields, cursor + 1) && fields[cursor] == tag)) return {};
    cursor += 2;
    return Trim(fields[cursor - 1]);
  }
  /// For the sections that may be missing from the end.
  std::string OptionalSection(std::string_view tag) { return HasIndex(fields, cursor) ? Section(tag) : ""; }

  int Int(std::string_view text) {
    const int number = ValueOf(ParseInt(text));
    return Require(number >= -kLargestNumber && number <= kLargestNumber) ? number : 0;
  }
  template <class Enum>
  Enum Member(std::string_view text) {
    return ValueOf(EnumFromInt<Enum>(Int(text)));
  }

  std::vector<Nation> Teams(std::string_view text, char separator = '@') {
    std::vector<Nation> teams;
    for (const std::string& piece : SplitNonEmpty(text, separator)) teams.push_back(Member<Nation>(piece));
    return teams;
  }

  PointsTable Table(std::string_view text) {
    const std::vector<std::string> items = SplitNonEmpty(text, '@');
    Require(items.size() % 2 == 0);
    PointsTable table;
    for (int i = 0; i + 1 < Count(items); i += 2) {
      const std::vector<std::string> stats = Fields(items[i + 1], kStatsFields);
      table.lines.push_back({Member<Nation>(items[i]), Int(stats[0]), Int(stats[1]), Int(stats[2]), Int(stats[3]),
                             Int(stats[4]), ValueOf(ParseFloat(stats[5]))});
    }
    return table;
  }

  std::vector<Fixture> Fixtures(std::string_view text) {
    const std::vector<Nation> teams = Teams(text, '_');
    Require(teams.size() % 2 == 0);
    std::vector<Fixture> fixtures;
    for (int i = 0; i + 1 < Count(teams); i += 2) fixtures.push_back({teams[i], teams[i + 1]});
    return fixtures;
  }

  std::vector<MatchResult> Results(std::string_view text) {
    std::vector<MatchResult> results;
    for (const std::string& item : SplitNonEmpty(text, '@')) {
      const std::vector<std::string> values = Fields(item, kResultFields);
      // Side reads five values from the pointer it gets, so the winner takes 0 to 4 and the loser
      // 5 to 9.
      results.push_back({Side(&values[0]), Side(&values[kResultFields / 2])});
    }
    return results;
  }

 private:
  // Returns this one condition, not the flag, so a caller can choose its fallback even after an
  // earlier failure.
  bool Require(bool condition) {
    good = good && condition;
    return condition;
  }

  template <class T>
  T ValueOf(std::optional<T> parsed) {
    Require(parsed.has_value());
    return parsed.value_or(T{});
  }

  /// Always `count` of them; a missing one is empty, and so no number.
  static std::vector<std::string> Fields(std::string_view item, int count) {
    std::vector<std::string> values = Split(item, '_');
    // This also drops fields beyond the count, without spoiling the reading.
    values.resize(count);
    return values;
  }

  TeamMatchResult Side(const std::string* values) {
    return {Member<Nation>(values[0]), Int(values[1]), Int(values[2]), Int(values[3]), Int(values[4]) > 0};
  }

  std::vector<std::string> fields;
  // Index of the next section's tag; its value is one further on.
  int cursor = 0;
  bool good = true;
};

/// Overwrites as many entries of a bracket line as were stored.
void FillLine(std::vector<Nation>& line, const std::vector<Nation>& stored) {
  // With four entries and two stored, the last two keep their defaults; with more than four
  // stored, the line grows to hold them.
  line.resize(std::max(line.size(), stored.size()));
  std::ranges::copy(stored, line.begin());
}

}  // namespace

std::string TournamentProgress::ToText() const {
  // An empty list of sides is written as a single space, which Section trims away again.
  return fmt::format("C#{}#U#{}#O#{}#S#{}#W#{}#A#{}#B#{}#L#{}#I#{}#Q#{}#F#{}", leaugeIndex, ToInt(userNation),
                     numOfOvers, ToInt(currentState), winningTeams.empty() ? " " : TeamsText(winningTeams),
                     JoinEach(poolATable, "@", LineText), JoinEach(poolBTable, "@", LineText),
                     JoinEach(leauges, "_", FixtureText), JoinEach(results, "@", ResultText), TeamsText(quarters),
                     TeamsText(semifinals));
}

std::optional<TournamentProgress> TournamentProgress::FromText(std::string_view text) {
  Reader read(text);
  TournamentProgress progress;
  progress.leaugeIndex = read.Int(read.Section("C"));
  progress.userNation = read.Member<Nation>(read.Section("U"));
  progress.numOfOvers = read.Int(read.Section("O"));
  progress.currentState = read.Member<TournamentStage>(read.Section("S"));
  progress.winningTeams = read.Teams(read.Section("W"));
  progress.poolATable = read.Table(read.Section("A"));
  progress.poolBTable = read.Table(read.Section("B"));
  progress.leauges = read.Fixtures(read.Section("L"));
  progress.results = read.Results(read.OptionalSection("I"));
  FillLine(progress.quarters, read.Teams(read.OptionalSection("Q")));
  FillLine(progress.semifinals, read.Teams(read.OptionalSection("F")));

  // A finished tournament has no fixture at its index, for example index 1 with one fixture, and
  // so is turned down here although its text reads well.
  const bool canGoOn = progress.currentState != TournamentStage::None && progress.numOfOvers > 0 &&
                       HasIndex(progress.leauges, progress.leaugeIndex);
  return read.IsGood() && canGoOn ? std::optional(progress) : std::nullopt;
}

}  // namespace taviq
