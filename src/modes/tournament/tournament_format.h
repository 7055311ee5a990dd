#pragma once

#include <vector>

#include "modes/tournament/tournament_progress.h"

namespace taviq {

/// Who takes part in a competition, and how it gets from the draw to a champion.
class TournamentFormat {
 public:
  TournamentFormat(TournamentType type, GameType edition) : type(type), isPendro(edition == GameType::Pendro) {}

  /// A tournament with its league stage drawn and nothing played.
  TournamentProgress Draw(Nation userTeam, int overs) const;
  /// Follows a stage whose fixtures have all been played with the next one, or with none after the final.
  void BeginNextStage(TournamentProgress& progress) const;
  KnockOutShape Shape() const;

 private:
  bool HasPools() const { return type == TournamentType::WorldCup || type == TournamentType::WorldT20Cup; }
  bool HasPlayOff() const { return type == TournamentType::Zorl || type == TournamentType::Wexbar; }
  bool HasQuarterFinals() const { return type == (isPendro ? TournamentType::WorldCup : TournamentType::WorldT20Cup); }

  std::vector<Nation> Sides(Nation userTeam) const;
  void BeginKnockOuts(TournamentProgress& progress) const;

  TournamentType type;
  bool isPendro;
};

/// Makes up the result of a fixture that the player does not play. The better rated side is the likelier winner, and
/// it is never a tie.
MatchResult SimulateFixture(Fixture fixture, float ratingA, float ratingB, int overs);

}  // namespace taviq
