#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "players/fielding/preset_type.h"

namespace taviq {

namespace ui {
class Toggle;
}

/// The twelve field settings, by name, from which a person chooses while bowling. Its child "PresetSelector", which
/// holds one toggle, is the pattern for all of them.
class PresetGroupUI : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  static void Apply(PresetType preset);

  std::vector<Ref<ui::Toggle>> presetToggles;
};

/// Marks the toggle of a field.
class PresetToggleUI : public Component {};

}  // namespace taviq
