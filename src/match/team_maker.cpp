/*
 * Keeps the pool of players for the custom team, the saved list of unlocked ids, and the team's
 * slots, which live in `DataManager`. Picking a team loads the unlocks, builds the pool from them,
 * counts the available players and then loads the members. Later unlocks update both the pool and
 * the list, then save and recount.
 */
#include "match/team_maker.h"

#include "data/data_manager.h"
#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "match/match_context.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

// Franchise teams join the pool only in tournament mode, and only for the two tournaments named
// here.
std::vector<Nation> TeamsOfPool() {
  const DataManager& data = *DataManager::Instance();
  std::vector<Nation> teams = data.GetAvailableTeams(true);
  std::vector<Nation> franchises;
  if (IsMode(GameMode::Tournament)) {
    if (WorldCup::currentTournament == TournamentType::Zorl) franchises = data.GetZorlTeams();
    if (WorldCup::currentTournament == TournamentType::Wexbar) franchises = data.GetWexbarTeams();
  }
  teams.insert(teams.end(), franchises.begin(), franchises.end());
  return teams;
}

}  // namespace

void TeamMaker::OnEnable() { LoadUnlockedPlayers(); }

void TeamMaker::PickDefaultTeam(TournamentType type) {
  // Must come before `BuildPool`, which reads the unlocked ids to set each player's status.
  LoadUnlockedPlayers();
  BuildPool();
  CountAvailablePlayers();
  DataManager& data = *DataManager::Instance();
  if (!data.LoadCustomTeam(type)) data.SetDefaultCustomTeam(type);
}

void TeamMaker::LoadUnlockedPlayers() {
  unlockedPlayers.clear();
  for (const int id : ParseIds(SaveManager::GetString(kPrefKey))) Unlock(id);
}

void TeamMaker::BuildPool() {
  const DataManager& data = *DataManager::Instance();
  allPlayers.Clear();
  for (Nation team : TeamsOfPool()) {
    for (const PlayerData* player : data.GetPlayersData(data.GetPlayerIDsInTeam(team, false))) {
      const PlayerStatus status = IsAvailable(*player) ? PlayerStatus::FREE : PlayerStatus::LOCKED;
      // Keyed by id, so a player met twice keeps one entry. A rebuild also replaces any `SELECTED`
      // status.
      allPlayers[player->id] = {std::to_string(player->id), player, status};
    }
  }
}

void TeamMaker::OnPlayerUnlocked(int playerID) {
  Unlock(playerID);
  SaveUnlockedPlayers();
}

// Saves once after the loop, not once per player.
void TeamMaker::UnlockAllPlayers() {
  for (const auto& [id, stat] : allPlayers) {
    if (stat.playerStatus == PlayerStatus::LOCKED) Unlock(id);
  }
  SaveUnlockedPlayers();
}

// An id outside the present pool is still remembered, and no id is listed twice. Saving is left to
// the caller.
void TeamMaker::Unlock(int playerID) {
  if (PlayerStat* stat = allPlayers.Find(playerID)) stat->playerStatus = PlayerStatus::FREE;
  if (!IsPlayerUnlocked(playerID)) unlockedPlayers.push_back(playerID);
}

void TeamMaker::SaveUnlockedPlayers() {
  // Ids 4 and 17 are stored as "4_17".
  SaveManager::SetString(kPrefKey, Join(unlockedPlayers, "_"));
  CountAvailablePlayers();
}

bool TeamMaker::IsPlayerUnlocked(int playerID) const { return Includes(unlockedPlayers, playerID); }

bool TeamMaker::IsAvailable(const PlayerData& player) const {
  return player.condition == PlayerCondition::FREE || IsPlayerUnlocked(player.id);
}

void TeamMaker::CountAvailablePlayers() {
  availablePlayersCount = 0;
  // Each available player adds 1, whatever his `playerStatus`.
  for (const auto& [id, stat] : allPlayers) availablePlayersCount += IsAvailable(*stat.playerData);
}

int TeamMaker::FindIndex(int playerID) const { return IndexOf(DataManager::Instance()->customMembers, playerID); }

void TeamMaker::AddPlayer(int playerID, int slot) {
  auto& members = DataManager::Instance()->customMembers;
  // A valid slot that is already taken gets the new player in place of the old one.
  if (!IsTeamMember(playerID) && HasIndex(members, slot)) members[slot] = playerID;
}

void TeamMaker::RemovePlayer(int playerID) {
  // The slot is emptied, not erased, so the other players keep theirs. The test also keeps -1 from
  // being used as an index.
  if (IsTeamMember(playerID)) DataManager::Instance()->customMembers[FindIndex(playerID)] = DataManager::kNoPlayer;
}

}  // namespace taviq
