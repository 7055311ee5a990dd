#pragma once

#include <span>
#include <vector>

#include "modes/tournament/tournament_progress.h"

namespace taviq {

/// One of the five competitions. The player plays his own fixtures; each call that moves the tournament on simulates
/// the others up to his next one, writes that match into the game manager, and saves.
class WorldCup : public TournamentProgress {
 public:
  using TournamentType = taviq::TournamentType;
  using Stage = TournamentStage;
  using League = Fixture;
  using TeamStats = taviq::TeamStats;
  using MatchResult = taviq::MatchResult;

  /// The competition that the player has chosen.
  static inline TournamentType currentTournament = TournamentType::WorldCup;
  static WorldCup* Instance();
  /// All five, by type. The first call loads them and leaves the game manager alone.
  static std::span<WorldCup> Instances();

  /// Picks the stored tournament of that type up, if there is one.
  explicit WorldCup(TournamentType type);

  /// Makes the draw. Nothing is stored before the first result.
  void StartTournament(Nation userTeam, int overs);
  /// Simulates up to the player's next fixture and sets that match up.
  void ContinueTournament();
  /// Records the current fixture's result. A tied semi-final or final is not recorded, and is played again.
  void OnMatchComplete(const MatchResult& result);

  /// Whether the player has paid the fee of the current fixture. A fee buys one finished match, so a match that is
  /// left or cut short by a crash is played again for nothing. It is stored apart from the progress.
  bool IsFixturePaid() const;
  void MarkFixturePaid(int fee) const;

  /// Whether the player's side has a fixture, played or not, in the current stage.
  bool IsUserInWorldCup() const;
  KnockOutShape GetKnockOutShape() const;
  /// From 1; 0 when the player's side is not in pool A.
  int GetUserPositionInPool() const;
  std::vector<Nation> PoolATeamList() const { return poolATable.Teams(); }
  std::vector<Nation> PoolBTeamList() const { return poolBTable.Teams(); }
  /// The mean of the eleven's batting and bowling ratings; 0 for a side without players.
  static float GetTeamRating(Nation team);

  /// False, leaving no tournament under way, when none is stored or its text does not read. A fee paid for a match of
  /// a tournament that was never stored (its first fixture was the player's) is then paid back.
  bool LoadProgression();
  void SaveProgression() const;
  /// Forgets the stored copy, and any fee paid, only.
  void DeleteTournamentData() const;

  const TournamentType tournamentType;

 private:
  TournamentProgress& Progress() { return *this; }
  bool HasCurrentFixture() const;
  /// What the store holds for a paid fixture: its stage and index.
  std::string PaidFixtureText() const;
  void ForgetPaidFixture() const;
  void RefundFeeOfLostTournament() const;
  /// Books the current fixture's result and moves on to the next fixture or stage.
  void SaveMatch(const MatchResult& result);
};

}  // namespace taviq
