/*
 * Holds one player's part in a match: it closes his batting and his overs, queues the events that
 * tell of it, and words his figures for display and for saving. The display and saved texts are
 * fields joined by '_', so their order is a contract with whoever splits them. Free text is
 * stripped of separators first.
 */
#include "match/records/player_session.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/core/text.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/records/fields.h"

namespace taviq {
namespace {

/// No bowler bowls more than this part of an innings, rounded up.
constexpr int kQuotaDivisor = 5;

std::string Rate(int amount, int count) {
  // A count of 0 gets a fixed text, which avoids a division by zero.
  return count == 0 ? "00.00" : FormatNumber(static_cast<double>(amount) / count, "0.00");
}

}  // namespace

PlayerSession::PlayerSession(int playerID) : playerID(playerID) {
  const DataManager& data = *DataManager::Instance();
  name = data.GetPlayerName(playerID);
  // An id without player data keeps the default type.
  if (const PlayerData* player = data.GetPlayerData(playerID)) playerType = player->playerType;
}

BowlingStyle PlayerSession::GetBowlingStyle() const {
  const PlayerData* player = DataManager::Instance()->GetPlayerData(playerID);
  return player ? player->bowlingStyle : BowlingStyle::None;
}

void PlayerSession::EndSession(SessionType type, bool raiseEvent) {
  GameSession::EndSession(type, raiseEvent);
  if (type == SessionType::Batting && raiseEvent) events::Queue(PlayerOutEvent());
  // Unlike the batting event, this one is queued whatever `raiseEvent` says, and passes the flag
  // along.
  if (type == SessionType::Bowling) events::Queue(OverCompletedEvent{raiseEvent});
}

void PlayerSession::EndOver(bool isTeamSessionCompleted) {
  // Multiplying instead of dividing rounds the quota up. In a 20-over innings a bowler is done
  // after 4 overs, as 4 * 5 >= 20; in a 7-over one after 2, as 5 < 7 but 10 >= 7.
  if (oversBowled * kQuotaDivisor >= GameManager::Instance()->numberOfOvers) {
    EndSession(SessionType::Bowling, isTeamSessionCompleted);
    // EndSession has already queued the OverCompletedEvent, so going on would queue a second one
    // and make the bowler available again.
    return;
  }
  SetSessionAvailable(SessionType::Bowling);
  events::Queue(OverCompletedEvent{isTeamSessionCompleted});
}

std::string PlayerSession::GetStrikeRate() const { return Rate(runsScored * 100, ballsFaced); }

std::string PlayerSession::GetEcon() const { return Rate(runsGiven, oversBowled); }

std::string PlayerSession::GetExtras() const {
  return (wides > 0 ? fmt::format("w {}", wides) : "") + (noBalls > 0 ? fmt::format("n {}", noBalls) : "");
}

std::string PlayerSession::GetBattingInfo() const {
  return fmt::format("{}_{}_{}_{}_{}_{}", WithoutSeparators(wicketInfo), ballsFaced, runsScored, noOfFours, noOfSixes,
                     GetStrikeRate());
}

std::string PlayerSession::GetBowlingInfo() const {
  const bool isKnown = DataManager::Instance()->GetPlayerData(playerID) != nullptr;
  return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}_{}", GetOversBowled(), maindenOvers, runsGiven, wicketsTaken,
                     GetEcon(), zeros, foursGiven, sixesGiven, GetExtras(), isKnown ? EnumName(GetBowlingStyle()) : "");
}

std::string PlayerSession::SerializeData() const {
  FieldWriter out('_');
  // DeserializeData reads these fields back by position, so the two must change together.
  out.Add(ToInt(activeSession)).Add(playerID).Add(ToInt(playerType));
  WriteCounters(out);
  return out.Add(ToInt(battingStatus)).Add(ToInt(bowlingStatus)).Add(WithoutSeparators(wicketInfo)).Text();
}

bool PlayerSession::DeserializeData(std::string_view text) {
  FieldReader in(text, '_');
  // Reads into a copy, so that a spoilt text leaves this session as it was. Members that the text
  // does not carry keep their present values.
  PlayerSession read = *this;
  read.activeSession = in.Enum<SessionType>();
  read.playerID = in.PlayerID();
  read.playerType = in.Enum<PlayerType>();
  read.ReadCounters(in);
  read.battingStatus = in.Enum<SessionStatus>();
  read.bowlingStatus = in.Enum<SessionStatus>();
  // The wicket text comes last and may be absent; asking AtEnd first keeps its absence from
  // spoiling the reader.
  read.wicketInfo = in.AtEnd() ? "" : in.Text();
  if (in.IsGood()) *this = std::move(read);
  return in.IsGood();
}

}  // namespace taviq
