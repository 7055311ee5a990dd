#pragma once

#include <map>

#include "framework/core/singleton.h"

namespace taviq {

/// How settled each batsman of a test match is, from 0 to 10. Only a settled one may loft.
class PlayerLoftManager : public SingleTon<PlayerLoftManager> {
 public:
  /// Stands for the runs of a wide or a no-ball.
  static constexpr int kExtraBall = -1;

  void Initialize() { playerLoftLevelList.clear(); }
  /// `stars` runs from 0 to 2. A batsman who already has a level keeps it.
  void AddNewPlayerLoftLevel(int playerId, int stars);
  void AddToPlayerLoftLevel(int playerId, int runs);
  float GetLoftLevelForPlayerId(int playerId) const;
  /// The change that one ball makes to a level.
  static float GetMeterLevelToAddForScore(int runs, float level);

 private:
  void OnCreate() override { SetCheckForAppQuitting(false); }

  std::map<int, float> playerLoftLevelList;
};

}  // namespace taviq
