#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/player_data.h"
#include "data/store_data.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "modes/tournament/tournament_type.h"

namespace taviq {

/// The game's data: players, teams and their squads, the store catalogue, and the documents of the modes. A downloaded
/// data file takes the place of the built-in one as long as it can be read with the others in use (see FaultsOf).
class DataManager : public SingleTon<DataManager> {
 public:
  using PlayerData = taviq::PlayerData;
  using StoreData = taviq::StoreData;
  using PlayerCondition = taviq::PlayerCondition;

  static constexpr int kCustomTeamCount = 15;
  static constexpr int kPlayingEleven = 11;
  static constexpr int kNoPlayer = -1;  ///< an empty slot of the custom team

  /// Reads every document again. Records keep their addresses.
  void LoadStoreData();
  /// Reads the team table alone, with the players that are read: the downloaded one if it can be used, else the
  /// built-in one.
  void LoadTeams();

  // The downloaded data files, under "GameData/" in the data folder.
  /// Why `text` cannot replace the copy of the data file `tag`, read with the copies that the next launch would read
  /// beside it; empty when it can.
  std::string DownloadFault(std::string_view tag, std::string_view text) const;
  /// Whether the copy of `tag` could be read with the others when the data were last loaded.
  bool IsDownloadSound(std::string_view tag) const { return soundDownloads.contains(tag); }

  // Records. Null for an id without one.
  const PlayerData* GetPlayerData(int id) const;
  std::string GetPlayerName(int id) const;
  /// The records of `ids` in that order, each once. An id without a record is left out.
  std::vector<const PlayerData*> GetPlayersData(const std::vector<int>& ids, bool onlyBowlers = false) const;
  const StoreData* GetStoreData(int id) const;
  /// Item ids run from 0 to this count, without gaps.
  int StoreItemCount() const { return static_cast<int>(storeItems.size()); }

  // Team lists, in menu order.
  static Nation GetNation(std::string_view name);
  std::vector<Nation> GetAvailableTeams(bool includeCustomTeam = true) const;
  std::vector<Nation> GetWorldCupTeams(bool includeCustomTeam = true) const;
  std::vector<Nation> GetWorldT20Teams(bool includeCustomTeam = true) const;
  std::vector<Nation> GetWexbarTeams() const;
  std::vector<Nation> GetZorlTeams() const;
  std::vector<Nation> GetAsiaCupTeams() const;
  std::vector<Nation> GetBeachNations() const;
  /// Every side of the team table.
  std::vector<Nation> GetAvailableStoreItems() const;
  /// -1 while no team table is loaded.
  int GetAvailableTeamsCount() const;

  // Squads and batting orders.
  /// The side's squad for the current game mode or, with `elevenOnly`, its eleven in batting order. Empty without one.
  std::vector<int> GetPlayerIDsInTeam(Nation nation, bool elevenOnly) const;
  /// `order` is player ids joined by '@'. It is kept in memory until SaveTeamSquad().
  void SetTeamSquad(Nation nation, const std::string& order);
  void SaveTeamSquad() const;
  void LoadTeamSquad();
  /// Empty when the player has not arranged that side.
  std::vector<int> GetSavedTeamByNation(Nation nation) const;

  // The custom team; each tournament has its own.
  /// False, changing nothing, when no team is stored for that tournament.
  bool LoadCustomTeam(TournamentType type);
  void SaveCustomTeam(TournamentType type) const;
  void SetDefaultCustomTeam(TournamentType type);

  std::array<int, kCustomTeamCount> customMembers{};
  bool isLoadingDataCompleted = false;

  // Absent when neither a downloaded nor a built-in copy reads.
  Json dominatorModeCategory;
  Json dominatorModeChallenges;
  Json zorlChallenges;
  Json superSixesChallenges;

 private:
  struct TeamEntry {
    std::string name;  ///< a nation's name, or a game mode's name followed by it
    Nation nation;
    std::vector<int> squad;
  };

  void OnCreate() override;

  void ReadTeams(const Json& document);

  std::vector<Nation> TeamsWhere(bool (*isListed)(Nation), bool customFirst) const;
  std::vector<int> Squad(Nation nation) const;

  std::map<int, PlayerData> players;
  Json playerTable;
  std::set<std::string, std::less<>> soundDownloads;
  std::map<int, StoreData> storeItems;
  std::vector<TeamEntry> teams;
  OrderedMap<Nation, std::string> teamSquadOrder;
};

}  // namespace taviq
