/*
 * Reads the field settings from JSON and stands the tagged fielders on the places of one of them.
 * The shared instance is parsed on first use and is const from then on. FieldingSetUp fetches a
 * setting through Places, passes each place through Mirrored if asked, and pairs places with
 * fielders by index.
 */
#include "players/fielding/presets.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace taviq {

const Presets* Presets::Instance() {
  static const Presets instance(resources::Text("Presets/PresetList").value_or(""));
  return &instance;
}

Presets::Presets(std::string_view json) {
  const Json document = Json::Parse(json);
  for (int i = 0; i < kPresetCount; ++i) {
    for (const Json& entry : document[fmt::format("P{}", i + 1)]["Fielders"].Items()) {
      const Json position = entry["Position"];
      if (position.Size() < 3) break;
      presets[i].push_back(
          {{position[0].Float(), position[1].Float(), position[2].Float()}, entry["Orientation"].Float()});
    }
  }
}

const std::vector<Presets::FielderProp>& Presets::Places(PresetType type) const {
  static const std::vector<FielderProp> kNowhere;
  const int index = static_cast<int>(type);
  // The empty list is static because a reference to it is returned.
  return HasIndex(presets, index) ? presets[index] : kNowhere;
}

Presets::FielderProp Presets::Mirrored(const FielderProp& place, float stumpsX) {
  constexpr float kFullTurn = 360;
  const Vec3 at = place.position;
  // With the stumps at x = 1, a place at x = 4 facing 90 goes to x = -2 facing 270. The fmod turns
  // 360, from an orientation of 0, back into 0.
  return {{2 * stumpsX - at.x, at.y, at.z}, std::fmod(kFullTurn - place.orientation, kFullTurn)};
}

void Presets::FieldingSetUp(PresetType type, std::optional<float> mirroredAboutX) const {
  const std::vector<FielderProp>& places = Places(type);
  const std::vector<SceneObject*> fielders = scenes::FindAllWithTag("Fielder");
  if (places.size() < fielders.size()) log::Warn("Field setting P{} is incomplete", static_cast<int>(type) + 1);
  for (size_t i = 0; i < std::min(places.size(), fielders.size()); ++i) {
    const FielderProp place = mirroredAboutX ? Mirrored(places[i], *mirroredAboutX) : places[i];
    fielders[i]->SetPosition(place.position);
    fielders[i]->SetLocalEuler(WithY(fielders[i]->LocalEuler(), place.orientation));
  }
}

}  // namespace taviq
