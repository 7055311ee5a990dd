/*
 * Draws a tournament's fixtures, moves it from stage to stage and makes up results for simulated
 * matches. Draw() fills the tables and the league fixtures; BeginNextStage() then clears the
 * finished stage and builds the next from the tables or from `winningTeams`. By that time
 * `winningTeams` must hold the sides going through, in bracket order, because neighbours in the
 * list are paired.
 */
#include "modes/tournament/tournament_format.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "match/records/game_session.h"

namespace taviq {
namespace {

using Teams = std::vector<Nation>;

// Takes in both ends and every enum value between them, so the order of the Nation values decides
// who plays.
Teams NationsFromTo(Nation first, Nation last) {
  Teams teams;
  for (int value = ToInt(first); value <= ToInt(last); ++value) teams.push_back(static_cast<Nation>(value));
  return teams;
}

// Every pair meets once: four sides give 6 fixtures, eight give 28.
std::vector<Fixture> RoundRobin(const Teams& teams) {
  std::vector<Fixture> fixtures;
  for (int i = 0; i < Count(teams); ++i)
    for (int j = i + 1; j < Count(teams); ++j) fixtures.push_back({teams[i], teams[j]});
  return fixtures;
}

/// a0, b0, a1, b1, ... of two equally long lists.
template <class T>
std::vector<T> Interleave(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> both;
  for (int i = 0; i < Count(a); ++i) both.insert(both.end(), {a[i], b[i]});
  return both;
}

PointsTable NewTable(const Teams& teams) {
  PointsTable table;
  for (const Nation team : teams) table.lines.push_back({.team = team});
  return table;
}

// The table must have at least `count` lines; a shorter one is padded with value-initialised
// entries.
Teams Top(const PointsTable& table, int count) {
  Teams teams = table.Teams();
  teams.resize(count);
  return teams;
}

void DrawPools(TournamentProgress& progress, Teams hat) {
  Teams poolA, poolB;
  random::Shuffle(hat);
  // The shuffled sides go to B and A in turn, so eight make two pools of four. An odd side at the
  // end would be left out.
  for (int i = 0; i + 1 < Count(hat); i += 2) {
    poolB.push_back(hat[i]);
    poolA.push_back(hat[i + 1]);
  }
  progress.poolATable = NewTable(poolA);
  progress.poolBTable = NewTable(poolB);
  progress.winningTeams = Interleave(poolA, poolB);
  // Matches of the two pools alternate, which relies on pools of the same size.
  progress.leauges = Interleave(RoundRobin(poolA), RoundRobin(poolB));
}

void DrawLeague(TournamentProgress& progress, const Teams& teams, int rounds) {
  progress.poolATable = NewTable(teams);
  progress.winningTeams = teams;
  // Two rounds of eight sides make 56 fixtures. They are shuffled together, so the rounds are not
  // kept apart.
  for (int round = 0; round < rounds; ++round)
    for (const Fixture& fixture : RoundRobin(teams)) progress.leauges.push_back(fixture);
  random::Shuffle(progress.leauges);
}

/// A knock-out stage in which `teams` meet in pairs: the first two, the next two, and so on.
void BeginStage(TournamentProgress& progress, TournamentStage stage, Teams teams) {
  progress.currentState = stage;
  // Adds to the fixtures, so BeginNextStage() must have cleared the old ones.
  for (int i = 0; i + 1 < Count(teams); i += 2) progress.leauges.push_back({teams[i], teams[i + 1]});
  // The second qualifier brings just two sides, hence the smaller of the two sizes. The copy has
  // to come before `teams` is moved from.
  if (stage == TournamentStage::SemiFinals)
    std::copy_n(teams.begin(), std::min(teams.size(), progress.semifinals.size()), progress.semifinals.begin());
  progress.winningTeams = std::move(teams);
}

/// The qualifier's winner waits in the final while its loser meets the eliminator's winner.
void BeginSecondQualifier(TournamentProgress& progress) {
  // Expects the qualifier's winner first and the eliminator's winner second. If quarters are A, B,
  // C, D and A and C won, the loser is B, C meets B, and `winningTeams` becomes A, C, B. A is put
  // in front only after BeginStage(), which overwrites that list.
  Teams contenders = progress.winningTeams;
  contenders.resize(2);
  const Nation qualifierLoser = progress.quarters[progress.quarters[0] == contenders[0] ? 1 : 0];
  BeginStage(progress, TournamentStage::SemiFinals, {contenders[1], qualifierLoser});
  progress.winningTeams.insert(progress.winningTeams.begin(), contenders[0]);
}

TeamMatchResult SimulateInnings(Nation team, int runs, int fewestWickets, int overs, bool isChasing) {
  constexpr float kFewestBallsPerOver = 4.5f;  // of a side that is bowled out
  const int wickets = random::Int(fewestWickets, kWicketsPerInnings + 1);
  const int quota = kBallsPerOver * overs;
  // A side that is bowled out faces at least 4.5 balls an over, so 45 or more in 10 overs; the
  // others use up their quota.
  const int balls =
      wickets == kWicketsPerInnings ? static_cast<int>(random::Float(kFewestBallsPerOver * overs, quota)) : quota;
  return {team, runs, wickets, balls, isChasing};
}

}  // namespace

Teams TournamentFormat::Sides(Nation userTeam) const {
  using enum Nation;
  Teams sides;
  switch (type) {
    case TournamentType::Zorl:
      sides = {ChennaiCyclones, RajasthanCamels, BangaloreBisons, KolkataComets,
               MumbaiBlasters,  PunjabPanthers,  HyderabadHerons, DelhiLions};
      break;
    case TournamentType::Wexbar:
      sides = NationsFromTo(SydneySails, HobartRiders);
      break;
    case TournamentType::AsiaCup:
      sides = {India, Bangladesh, SriLanka, Pakistan, Oman, HongKong, UnitedArabEmirates, Afghanisthan};
      break;
    default:
      sides = NationsFromTo(India, Afghanisthan);
  }
  // The custom team joins a franchise league, but takes a nation's place in a cup.
  if (userTeam == Custom && !HasPlayOff()) sides.pop_back();
  // Follows the removal above, so a cup keeps its size: the Asia Cup loses Afghanisthan, the last
  // in its list, and gains Custom.
  if (userTeam == Custom) sides.push_back(Custom);
  // Comes after the swap for the custom team, so that neither of these two is the side removed.
  if (type == TournamentType::WorldCup && isPendro) sides.insert(sides.end(), {HongKong, Zimbabwe});
  return sides;
}

TournamentProgress TournamentFormat::Draw(Nation userTeam, int overs) const {
  TournamentProgress progress;
  progress.userNation = userTeam;
  progress.numOfOvers = overs;
  progress.currentState = TournamentStage::Leauges;
  if (type == TournamentType::WorldT20Cup || HasQuarterFinals()) progress.quarters.resize(8);

  if (HasPools())
    DrawPools(progress, Sides(userTeam));
  else
    DrawLeague(progress, Sides(userTeam), HasPlayOff() ? 2 : 1);
  return progress;
}

void TournamentFormat::BeginKnockOuts(TournamentProgress& progress) const {
  const Teams a = Top(progress.poolATable, 4);
  // Without pools this table is empty and `b` is mere padding, which the branches for a single
  // league do not read.
  const Teams b = Top(progress.poolBTable, 4);
  if (HasQuarterFinals()) {
    // Stored pool by pool, but played interleaved: first of A against first of B, second against
    // second, and so on.
    progress.quarters = a;
    progress.quarters.insert(progress.quarters.end(), b.begin(), b.end());
    BeginStage(progress, TournamentStage::Quarters, Interleave(a, b));
  } else if (HasPools()) {
    // Crosses the pools: the first of each meets the second of the other.
    BeginStage(progress, TournamentStage::SemiFinals, {a[0], b[1], a[1], b[0]});
  } else if (HasPlayOff()) {
    // The first two meet in the qualifier, the third and fourth in the eliminator.
    // BeginSecondQualifier() looks up the qualifier's loser in the first two places.
    progress.quarters = a;
    BeginStage(progress, TournamentStage::Quarters, a);
  } else {
    BeginStage(progress, TournamentStage::SemiFinals, a);
  }
}

KnockOutShape TournamentFormat::Shape() const {
  if (HasPlayOff()) return KnockOutShape::PlayOff;
  return HasQuarterFinals() ? KnockOutShape::QuarterFinals : KnockOutShape::SemiFinals;
}

void TournamentFormat::BeginNextStage(TournamentProgress& progress) const {
  progress.leaugeIndex = 0;
  // Cleared before the switch, because the stages below append their fixtures. The tables stay, as
  // the knock-outs are seeded from them.
  progress.leauges.clear();
  progress.results.clear();
  switch (progress.currentState) {
    case TournamentStage::Leauges:
      return BeginKnockOuts(progress);
    case TournamentStage::Quarters:
      if (HasPlayOff()) return BeginSecondQualifier(progress);
      return BeginStage(progress, TournamentStage::SemiFinals, progress.winningTeams);
    case TournamentStage::SemiFinals:
      return BeginStage(progress, TournamentStage::Finals, progress.winningTeams);
    default:
      // After the final there is no stage left.
      progress.currentState = TournamentStage::None;
  }
}

MatchResult SimulateFixture(Fixture fixture, float ratingA, float ratingB, int overs) {
  constexpr int kLowestRunRate = 4, kHighestRunRate = 15;  // of the winner, runs an over
  constexpr int kWinnersFewestWickets = 4, kLosersFewestWickets = 6;

  // The chance that side A wins: ratings 60 and 40 give 0.6, so draws of 0 to 59 are A's. When the
  // ratings add up to nothing the share is 0 and B wins.
  const float share = ratingA + ratingB > 0 ? ratingA / (ratingA + ratingB) : 0;
  const bool aWins = static_cast<float>(random::Int(0, 100)) / 100 < share;
  const bool winnerChased = random::Int(0, 2) == 1;
  const int winningScore = random::Int(kLowestRunRate, kHighestRunRate + 1) * overs;
  // Ends below the winning score, so a simulated match is not a tie. At 8 an over for 10 overs the
  // winner has 80 and the loser's draw starts at 60.
  const int losingScore = random::Int(3 * winningScore / 4, winningScore - 1);
  return {
      SimulateInnings(aWins ? fixture.teamA : fixture.teamB, winningScore, kWinnersFewestWickets, overs, winnerChased),
      SimulateInnings(aWins ? fixture.teamB : fixture.teamA, losingScore, kLosersFewestWickets, overs, !winnerChased)};
}

}  // namespace taviq
