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
  /// Moves the objects tagged "Fielder" to their places. One that the setting has no place for stays where he is. The
  /// settings are made for a right-hander; for a left-hander each place is mirrored across the line of the stumps,
  /// world x `stumpsX`.
  void FieldingSetUp(PresetType type, std::optional<float> mirroredAboutX = std::nullopt) const;

  /// The place across the line x = `stumpsX`, facing the mirrored way.
  static FielderProp Mirrored(const FielderProp& place, float stumpsX);

 private:
  std::array<std::vector<FielderProp>, kPresetCount> presets;
};

}  // namespace taviq
