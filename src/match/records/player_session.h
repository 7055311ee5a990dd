#pragma once

#include <string>
#include <string_view>

#include "match/records/game_session.h"

namespace taviq {

/// One player's batting and bowling in one innings.
class PlayerSession : public GameSession {
 public:
  explicit PlayerSession(int playerID);

  bool IsSessionAvailable(SessionType type) const { return Status(type) == SessionStatus::Available; }
  bool IsBowler() const { return playerType == PlayerType::Bowler || playerType == PlayerType::AllRounder; }
  BowlingStyle GetBowlingStyle() const;

  /// Batting: queues `PlayerOutEvent` if `raiseEvent`. Bowling: queues `OverCompletedEvent`, with `raiseEvent` as its
  /// end-of-innings flag.
  void EndSession(SessionType type, bool raiseEvent) override;
  /// Queues the over's event; the bowler stays available unless he has bowled his fifth of the innings.
  void EndOver(bool isTeamSessionCompleted);

  std::string GetStrikeRate() const;
  /// Runs per completed over.
  std::string GetEcon() const;
  /// "w 2n 1"
  std::string GetExtras() const;
  /// Dismissal, balls, runs, fours, sixes and strike rate, joined by '_'.
  std::string GetBattingInfo() const;
  /// Overs, maidens, runs, wickets, economy, dots, fours, sixes, extras and style, joined by '_'.
  std::string GetBowlingInfo() const;
  std::string ToString() const { return GetBattingInfo() + "@" + GetBowlingInfo(); }

  std::string SerializeData() const;
  /// False, with nothing changed, unless the whole text is sound.
  bool DeserializeData(std::string_view text);

  int playerID;
  std::string wicketInfo;  ///< Empty while not out.
  PlayerType playerType = PlayerType::None;
};

}  // namespace taviq
