/*
 * Turns a tournament's progress into what the knock-out screens draw: named ties with their two
 * sides, or numbered places with a mark for whoever went through. The current stage decides where
 * sides are read from: `leauges` holds the fixtures being played now, while the rounds before it
 * come from `quarters`, `semifinals` and `winningTeams`. The progress is just read, so a caller
 * can ask again whenever it redraws.
 */
#include "frontend/tournament/brackets.h"

#include <algorithm>

#include "engine/core/ranges.h"

namespace taviq {
namespace {

using Teams = std::vector<Nation>;
using Stage = TournamentStage;

constexpr int kQuarterFinals = 4;
constexpr int kFirstSemiFinalSlot = 8, kFirstFinalSlot = 12;

// A missing index gives `Nation::None`, so a list of one team makes a half-open tie instead of
// reading past its end.
Fixture Pair(const Teams& teams, int first, int second) {
  const auto at = [&](int index) { return HasIndex(teams, index) ? teams[index] : Nation::None; };
  return {at(first), at(second)};
}

Teams SidesOf(const std::vector<Fixture>& fixtures) {
  Teams sides;
  for (const Fixture& fixture : fixtures) sides.insert(sides.end(), {fixture.teamA, fixture.teamB});
  return sides;
}

/// In the order of their ties. Eight are stored pool by pool, and each meets his like from the other pool.
Teams QuarterFinalists(const TournamentProgress& cup) {
  // Another count, such as the four of a play-off, is taken as it is stored. Eight come out in the
  // order 0, 4, 1, 5, 2, 6, 3, 7, the same ties that `WorldT20Bracket` makes.
  if (Count(cup.quarters) != 2 * kQuarterFinals) return cup.quarters;
  Teams sides;
  for (int i = 0; i < kQuarterFinals; ++i)
    sides.insert(sides.end(), {cup.quarters[i], cup.quarters[i + kQuarterFinals]});
  return sides;
}

}  // namespace

Fixture FixtureAt(const TournamentProgress& cup, int index) {
  return HasIndex(cup.leauges, index) ? cup.leauges[index] : Fixture{};
}

std::vector<BracketTie> PlayOffBracket(const TournamentProgress& cup) {
  Fixture qualifier, final;
  // The first result is the first qualifier's: its winner waits in the final, and its loser gets a
  // second chance in "mid", whose other side stays open.
  if (cup.currentState == Stage::Quarters && !cup.results.empty()) {
    final.teamA = cup.results.front().winnerTeam.team;
    qualifier.teamA = cup.results.front().looserTeam.team;
  } else if (cup.currentState == Stage::SemiFinals) {
    qualifier = FixtureAt(cup, 0);
    // Of the winners so far, the one who is not in the qualifier being played has already reached
    // the final.
    const auto waiting = std::ranges::find_if(cup.winningTeams, [&](Nation team) { return !qualifier.Involves(team); });
    if (waiting != cup.winningTeams.end()) final.teamA = *waiting;
  } else if (cup.currentState == Stage::Finals) {
    qualifier = Pair(cup.semifinals, 0, 1);
    final = FixtureAt(cup, 0);
  }
  return {
      {"Left", Pair(cup.quarters, 0, 1)}, {"Down", Pair(cup.quarters, 2, 3)}, {"mid", qualifier}, {"Finals", final}};
}

std::vector<BracketTie> WorldT20Bracket(const TournamentProgress& cup) {
  std::vector<BracketTie> ties(kQuarterFinals);
  for (int i = 0; i < kQuarterFinals; ++i)
    ties[i] = {"Quarters" + std::to_string(i + 1), Pair(cup.quarters, i, i + kQuarterFinals)};
  // Relies on the stages being declared in playing order, so that the semi-finals stay on the
  // bracket during the final.
  if (cup.currentState >= Stage::SemiFinals)
    ties.insert(ties.end(), {{"Semis1", Pair(cup.semifinals, 0, 1)}, {"Semis2", Pair(cup.semifinals, 2, 3)}});
  if (cup.currentState == Stage::Finals) ties.push_back({"Finals1", Pair(cup.winningTeams, 0, 1)});
  return ties;
}

std::vector<BracketSlot> BracketSlots(const TournamentProgress& cup) {
  std::vector<BracketSlot> slots;
  const auto addRound = [&slots](int index, const Teams& teams, const Teams& nextRound = {}) {
    // The index moves on for an open place too, so that later teams keep their numbers. Without a
    // next round nobody is marked.
    for (const Nation team : teams) slots.push_back({index++, team, team != Nation::None && Includes(nextRound, team)});
  };
  const Teams playing = SidesOf(cup.leauges);
  if (cup.currentState == Stage::Quarters) {
    addRound(0, playing);
  } else if (cup.currentState == Stage::SemiFinals) {
    addRound(0, QuarterFinalists(cup), playing);
    addRound(kFirstSemiFinalSlot, playing);
  } else if (cup.currentState == Stage::Finals) {
    // `playing` now holds the finalists, so the quarter-finalists are marked by the stored
    // semi-finalists and those in turn by `playing`.
    addRound(0, QuarterFinalists(cup), cup.semifinals);
    addRound(kFirstSemiFinalSlot, cup.semifinals, playing);
    addRound(kFirstFinalSlot, playing);
  }
  return slots;
}

}  // namespace taviq
