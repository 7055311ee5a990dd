#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// The player's profile: named texts, stored together as "name_value@name_value". It is loaded when it is created, so
/// a save never drops entries of an earlier run.
class PlayerProfileSystem : public SingleTon<PlayerProfileSystem> {
 public:
  void Save() const;
  void Load();

  void SetString(Stats name, std::string value);
  std::optional<std::string> GetString(Stats name) const;

 private:
  void OnCreate() override;

  OrderedMap<Stats, std::string> entries;
};

}  // namespace taviq
