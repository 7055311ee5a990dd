#pragma once

#include <string>
#include <vector>

#include "data/player_data.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/game_consts.h"
#include "modes/tournament/tournament_type.h"

namespace taviq {

/// The pool that the custom team is picked from, and which of its players the user has unlocked.
class TeamMaker : public Component {
 public:
  enum class PlayerStatus { FREE, SELECTED, LOCKED };
  struct PlayerStat {
    std::string playerId;
    const PlayerData* playerData = nullptr;
    PlayerStatus playerStatus = PlayerStatus::FREE;  ///< `SELECTED` is the builder screen's to set.
  };

  static constexpr const char* kPrefKey = Prefs::kUnlockedPlayers;

  /// Builds the pool, and loads that tournament's custom team or else its default one.
  void PickDefaultTeam(TournamentType type);

  void OnPlayerUnlocked(int playerID);
  void UnlockAllPlayers();
  bool IsPlayerUnlocked(int playerID) const;

  /// His slot in the custom team, or -1.
  int FindIndex(int playerID) const;
  bool IsTeamMember(int playerID) const { return FindIndex(playerID) >= 0; }
  /// Nothing for a player who already has a slot.
  void AddPlayer(int playerID, int slot);
  void RemovePlayer(int playerID);

  std::string teamName = "MY CUSTOM NAME";
  OrderedMap<int, PlayerStat> allPlayers;
  int availablePlayersCount = 0;

 protected:
  void OnEnable() override;

 private:
  void LoadUnlockedPlayers();
  void BuildPool();
  void Unlock(int playerID);
  void SaveUnlockedPlayers();
  bool IsAvailable(const PlayerData& player) const;
  void CountAvailablePlayers();

  std::vector<int> unlockedPlayers;
};

}  // namespace taviq
