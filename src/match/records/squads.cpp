#include "match/records/squads.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "match/match_context.h"
#include "match/records/game_session.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/rules/team_sheet.h"

namespace taviq {
namespace {

/// A stored order or a downloaded record may name a man twice, or a side that has no squad. The match goes on, with
/// the first players of the list in the empty places.
std::vector<int> WithStandIns(const std::vector<int>& named, Nation nation) {
  std::vector<int> eleven;
  const auto pick = [&](int id) {
    if (id >= 0 && !Includes(eleven, id)) eleven.push_back(id);
  };
  for (const int id : named) pick(id);
  if (Count(eleven) < kPlayersPerSide) log::Warn("{} has no full eleven; others stand in", EnumName(nation));
  for (int id = 1; Count(eleven) < kPlayersPerSide; ++id) pick(id);
  return eleven;
}

}  // namespace

std::vector<int> UserEleven(Nation nation) {
  DataManager& data = *DataManager::Instance();
  const bool isChallenge = IsScriptedMode() || IsMode(GameMode::Dominator);
  if (nation == Nation::Custom && !isChallenge && !IsOnlineMatch()) {
    const TournamentType type = IsMode(GameMode::Tournament) ? WorldCup::currentTournament : TournamentType::WorldCup;
    if (!data.LoadCustomTeam(type)) data.SetDefaultCustomTeam(type);
  }
  // Online, the eleven are those that the match fields, which may differ from the custom team where the opponent
  // fields some of the same men.
  const std::vector<int>& fielded = NetworkEventManager::Instance()->myPlayers;
  const bool isFielded = IsOnlineMatch() && nation == Nation::Custom && Count(fielded) == kPlayersPerSide;
  std::vector<int> squad = WithStandIns(isFielded ? fielded : data.GetPlayerIDsInTeam(nation, true), nation);
  if (const Challenge* challenge = isChallenge ? CurrentChallenge() : nullptr) {
    ApplyChallengeOrder(squad, challenge->playerOrderList, challenge->IsBattingChallenge());
  }
  return WithStandIns(squad, nation);
}

std::vector<int> OpponentEleven(Nation nation, const std::vector<int>& userEleven) {
  const DataManager& data = *DataManager::Instance();
  if (IsOnlineMatch()) {
    const std::vector<int>& sent = NetworkEventManager::Instance()->otherPlayers;
    if (Count(sent) == kPlayersPerSide && Count(data.GetPlayersData(sent)) == kPlayersPerSide) return sent;
    log::Warn("The opponent's eleven are not all known here; {} stand in", EnumName(nation));
  }
  // A custom team is drawn from the nations' squads, so the side it meets may count some of its men: those the user
  // took are replaced from the side's own reserves first, then from anyone else's, each by a man of his role.
  std::vector<int> pool = data.GetPlayerIDsInTeam(nation, false);
  for (const Nation other : data.GetAvailableTeams(false))
    for (const int id : data.GetPlayerIDsInTeam(other, false))
      if (!Includes(pool, id)) pool.push_back(id);
  const auto roleOf = [&data](int id) {
    const PlayerData* player = data.GetPlayerData(id);
    return player ? ToInt(player->playerType) : -1;
  };
  return SeparateEleven(WithStandIns(data.GetPlayerIDsInTeam(nation, true), nation), userEleven, pool, roleOf);
}

void ApplyChallengeOrder(std::vector<int>& squad, const std::vector<int>& order, bool isBattingChallenge) {
  for (int place = 0; place < Count(squad) && place < Count(order); ++place) {
    const int present = IndexOf(squad, order[place]);
    if (present < 0) {
      squad[place] = order[place];
    } else if (isBattingChallenge) {
      std::swap(squad[place], squad[present]);
    }
  }
}

}  // namespace taviq
