#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/records/player_session.h"

namespace taviq {

class BallData;

/// One side's record of a stadium scene: it bats in one innings and bowls in the other, and keeps both sets of
/// counters.
class TeamSession : public GameSession {
 public:
  /// A squad of other than eleven gives a side without players, which books nothing.
  TeamSession(Nation country, std::vector<int> playerIDs);

  PlayerSession* GetPlayerSession(int playerID);
  const PlayerSession* GetPlayerSession(int playerID) const;

  /// The side takes up this role. Unless it continues a saved innings, all its players become available for it.
  void StartInnings(SessionType type, bool isSavedInnings);
  void SetDefaultPlayers();
  /// Batting: who is yet to come in, in squad order. Bowling: who may bowl the next over, by style; when the quota
  /// leaves nobody, whoever did not bowl the last one.
  std::vector<int> GetAvailablePlayers(SessionType type) const;
  /// Makes the batsmen at the crease, or the bowler, active.
  void UpdatePlayer();
  void SwapBatsmen();
  void ResetAllSessions();

  /// The bowling side ends an innings by overs, the batting side by wickets or by reaching the target.
  bool IsTeamSessionEnded() const;
  /// The over is complete and its bowler has not been replaced.
  bool IsBowlerDue() const;
  /// A wicket fell and the replacement has not been confirmed.
  bool IsBatsmanDue() const;

  /// Books the part of a delivery that concerns this side.
  void OnBallCompleted(const BallData& ball);
  /// Puts a challenge's opening situation on the board.
  void SetMatchStats(int teamScore, int oversCompleted, int wicketsDown);

  /// A line for each player: id, name and his batting or bowling figures, joined by '_'.
  std::vector<std::string> GetTeamBattingInfo() const;
  std::vector<std::string> GetTeamBowlingInfo() const;

  std::string SerializeData() const;
  /// False, with nothing changed, unless the whole text is sound.
  bool DeserializeData(std::string_view text);

  int activeBatsmanID = -1;
  int runnerBatsmanID = -1;
  int activebowlerID = -1;
  int prevBowlerID = -1;
  std::vector<PlayerSession> playerSessions;
  std::vector<int> playerIDs;
  Nation country;
  int maxNumberOfWickets = kWicketsPerInnings;
  int wicketsFallen = 0;

 private:
  void BookBowling(const BallData& ball);
  void CloseOver(PlayerSession& bowler);
  void BookBatting(const BallData& ball);
  void BookDismissal(const BallData& ball);
  bool MayBowl(const PlayerSession& player) const;
  std::vector<const PlayerSession*> PlayersByBowlingStyle() const;
};

}  // namespace taviq
