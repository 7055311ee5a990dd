#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// The player's career totals. They are loaded on first use: count with `PlayerStats::Instance()->totalNoOfSixes++`,
/// then SaveUserDetails().
class PlayerStats : public SingleTon<PlayerStats> {
 public:
  void SaveUserDetails();
  void LoadUserDetails();
  /// Records the current match's overs and target in the next of the profile's five challenge slots.
  void SaveChallengeData();

  // The profile's other entries. These leave the totals alone.
  void SetPlayerData(Stats name, std::string text);
  std::optional<std::string> GetPlayerData(Stats name) const;
  void SavePlayerData() const;
  void LoadPlayerData();

  int totalNoOfRuns = 0;
  int totalNoOfFours = 0;
  int totalNoOfSixes = 0;
  int totalNoOfWickets = 0;
  int totalNoOfHatTrickWickets = 0;
  int totalNoOfWins = 0;
  int totalNoOfTournamentCupWins = 0;
  int totalNoOfHalfCenturies = 0;
  int totalNoOfCenturies = 0;

 private:
  /// Ahead of the screens, which bring the rewards to life: those read the career as they wake.
  static constexpr int kUpdateOrder = -10;
  int UpdateOrder() const override { return kUpdateOrder; }
  void OnCreate() override;

  int challengeSlot = 0;  ///< 0 to 4
};

}  // namespace taviq
