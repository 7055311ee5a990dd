#pragma once

#include <vector>

#include "modes/tournament/match_result.h"

namespace taviq {

/// One line of a points table.
struct TeamStats {
  bool operator==(const TeamStats&) const = default;

  Nation team = Nation::None;
  int matchesPlayed = 0;
  int matchesWon = 0;
  int matchesLost = 0;
  int matchesTie = 0;
  int points = 0;
  float average =
      0;  ///< of the last match only: runs per ball faced, less the opponent's runs per ball of a full innings
};

/// The standings of a pool: by points, then by `average`, then as they stood before.
struct PointsTable {
  /// Null when the side is not in this pool.
  const TeamStats* Find(Nation team) const;
  std::vector<Nation> Teams() const;
  /// Books the result for those of its sides that are in this pool, and reorders the table.
  void Record(const MatchResult& result, int overs);

  auto begin() const { return lines.begin(); }
  auto end() const { return lines.end(); }
  bool operator==(const PointsTable&) const = default;

  std::vector<TeamStats> lines;
};

}  // namespace taviq
