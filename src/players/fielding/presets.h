#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "players/fielding/preset_type.h"

namespace taviq {

/// The field settings.
class Presets {
 public:
  using PresetType = taviq::PresetType;

  struct FielderProp {
    Vec3 position{0};
    float orientation = 0;  ///< Degrees about the vertical.
  };

  /// Those of the resource "Presets/PresetList".
  static const Presets* Instance();
  /// A setting ends at its first entry that has no position.
  explicit Presets(std::string_view json);

  const std::vector<FielderProp>& Places(PresetType type) const;
  /// Moves the objects tagged "Fielder" to their places. One that the setting has no place for stays where he is.
  /// The settings are made for a right-hander; a left-hander's is their mirror image across the pitch, whose middle
  /// runs along x = `mirrorLineX`.
  void FieldingSetUp(PresetType type, std::optional<float> mirrorLineX = std::nullopt) const;

 private:
  std::array<std::vector<FielderProp>, kPresetCount> presets;
};

}  // namespace taviq
