#pragma once

#include <string>

#include "engine/core/json.h"
#include "framework/enums.h"

namespace taviq {

/// How a player becomes available to the custom team.
TAVIQ_ENUM(PlayerCondition, FREE, VIDEO, CHALLENGE, BUY);

/// One cricketer of the player table. Ratings run from 0 to 100.
struct PlayerData {
  /// Reads the table's record for `id`. A role, hand or style that is not recognised keeps its default.
  static PlayerData FromJson(int id, const Json& record);

  /// The name in the game's text language.
  const std::string& GetName() const;
  bool IsBowler() const { return playerType == PlayerType::Bowler || playerType == PlayerType::AllRounder; }
  /// The rating of what he is picked for: bowling for a bowler, the mean of both for an all-rounder, else batting.
  float RoleRating() const;

  std::string name;
  std::string hindiName;
  int id = 0;
  Nation nation = Nation::None;
  PlayerType playerType = PlayerType::None;
  BattingStyle battingStyle = BattingStyle::None;
  BowlingStyle bowlingStyle = BowlingStyle::RightArmMediumPace;
  float battingParam1 = 0;  ///< the rating that is shown and graded
  float battingParam2 = 0;  ///< the rating that the computer's skill is built from
  float battingParam3 = 0;
  float bowlingParam1 = 0;
  float bowlingParam2 = 0;
  float bowlingParam3 = 0;
  int jersyNo = 0;
  int amount = 0;  ///< coins that unlock him
  PlayerCondition condition = PlayerCondition::FREE;
};

}  // namespace taviq
