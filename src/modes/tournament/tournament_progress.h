#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/tournament/points_table.h"
#include "modes/tournament/tournament_type.h"

namespace taviq {

struct Fixture {
  bool Involves(Nation team) const { return teamA == team || teamB == team; }
  bool operator==(const Fixture&) const = default;

  Nation teamA = Nation::None;
  Nation teamB = Nation::None;
};

/// Where a tournament stands: all that is stored of it.
struct TournamentProgress {
  std::string ToText() const;
  /// Nothing for a finished tournament, and for a text that does not read from end to end.
  static std::optional<TournamentProgress> FromText(std::string_view text);
  bool operator==(const TournamentProgress&) const = default;

  int numOfOvers = 5;
  int leaugeIndex = 0;  ///< the current fixture
  Nation userNation = Nation::None;
  TournamentStage currentState = TournamentStage::None;
  std::vector<Nation> winningTeams;  ///< the sides still in contention; in the end, the champion
  PointsTable poolATable;
  PointsTable poolBTable;            ///< empty in a competition with one table
  std::vector<Fixture> leauges;      ///< the fixtures of the current stage, in playing order
  std::vector<MatchResult> results;  ///< of those fixtures, as far as they have been played
  /// Pool A's four quarter-finalists, then pool B's; or the four sides of a play-off, in table order.
  std::vector<Nation> quarters = std::vector<Nation>(4);
  std::vector<Nation> semifinals = std::vector<Nation>(4);
};

}  // namespace taviq
