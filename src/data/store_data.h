#pragma once

#include <string>

#include "engine/core/json.h"
#include "framework/enums.h"

namespace taviq {

/// One item of the store catalogue.
struct StoreData {
  static StoreData FromJson(const Json& record);

  std::string name;
  std::string imageName;
  std::string description;
  std::string shortDescription;
  StoreITemType itemType = StoreITemType::None;
  BatSkillType batSkillType = BatSkillType::None;
  BallSkillType ballSkillType = BallSkillType::None;
  int effectVal = 0;  ///< added to a rating or to the shot's speed, by skill type
  int coinCost = 0;
  bool purchasable = false;
  std::string productId;
};

}  // namespace taviq
