/*
 * Keeps the standings of a pool, one result at a time. Record() books a match from each side's
 * point of view, then sorts the lines again; sides from another pool are passed over.
 */
#include "modes/tournament/points_table.h"

#include <algorithm>

#include "match/records/game_session.h"

namespace taviq {
namespace {

constexpr int kWinPoints = 2;
constexpr int kTiePoints = 1;

// A side that faced no ball gets 0 instead of a division by zero.
float RunsPerBall(int runs, int balls) { return balls > 0 ? static_cast<float>(runs) / static_cast<float>(balls) : 0; }

void Book(TeamStats& line, const TeamMatchResult& own, const TeamMatchResult& opponent, int overs) {
  ++line.matchesPlayed;
  // The side's own rate uses the balls it faced, the opponent's a full innings. 60 runs off 30
  // balls against 48 with a quota of 30 balls give 2.0 - 1.6 = 0.4.
  line.average = RunsPerBall(own.score, own.ballPlayed) - RunsPerBall(opponent.score, overs * kBallsPerOver);
}

}  // namespace

const TeamStats* PointsTable::Find(Nation team) const {
  const auto line = std::ranges::find(lines, team, &TeamStats::team);
  return line == lines.end() ? nullptr : &*line;
}

std::vector<Nation> PointsTable::Teams() const {
  std::vector<Nation> teams;
  teams.reserve(lines.size());
  for (const TeamStats& line : lines) teams.push_back(line.team);
  return teams;
}

void PointsTable::Record(const MatchResult& result, int overs) {
  for (TeamStats& line : lines) {
    const bool isWinner = line.team == result.winnerTeam.team;
    if (isWinner)
      Book(line, result.winnerTeam, result.looserTeam, overs);
    else if (line.team == result.looserTeam.team)
      Book(line, result.looserTeam, result.winnerTeam, overs);
    else
      continue;

    // Tested before isWinner, since a tie also names a winner; both sides get the point.
    if (result.IsTie()) {
      ++line.matchesTie;
      line.points += kTiePoints;
    } else if (isWinner) {
      ++line.matchesWon;
      line.points += kWinPoints;
    } else {
      ++line.matchesLost;
    }
  }
  // Stable, so sides level on points and average keep their order.
  std::ranges::stable_sort(lines, [](const TeamStats& a, const TeamStats& b) {
    return a.points != b.points ? a.points > b.points : a.average > b.average;
  });
}

}  // namespace taviq
