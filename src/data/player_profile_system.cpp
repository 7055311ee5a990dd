/*
 * Keeps the profile's named texts in memory and moves them to and from one stored string. Setting
 * a text changes memory only, until Save writes all entries together.
 */
#include "data/player_profile_system.h"

#include "data/save_manager.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

constexpr const char* kProfileKey = "DefaultUser";

}  // namespace

void PlayerProfileSystem::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  Load();
}

void PlayerProfileSystem::Save() const {
  std::vector<std::string> pieces;
  // A value must contain neither '_' nor '@', or Load would cut it in the wrong place.
  for (const auto& [name, value] : entries) pieces.push_back(EnumName(name) + "_" + value);
  SaveManager::SetString(kProfileKey, Join(pieces, "@"));
}

void PlayerProfileSystem::Load() {
  // Entries set since the last Save are lost here.
  entries.Clear();
  for (const std::string& piece : SplitNonEmpty(SaveManager::GetString(kProfileKey), '@')) {
    // So "Challenge_1_Batting" gives the name "Challenge_1" and the value "Batting".
    const size_t split = piece.rfind('_');  // the last one, since names contain it too
    if (split == std::string::npos) continue;
    if (const std::optional<Stats> name = ParseEnum<Stats>(piece.substr(0, split)))
      entries[*name] = piece.substr(split + 1);
  }
}

void PlayerProfileSystem::SetString(Stats name, std::string value) { entries[name] = std::move(value); }

std::optional<std::string> PlayerProfileSystem::GetString(Stats name) const {
  const std::string* value = entries.Find(name);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace taviq
