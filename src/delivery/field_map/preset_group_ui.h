#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "players/fielding/preset_type.h"

namespace taviq {

namespace ui {
class Toggle;
}

/// The ring of twelve field settings from which a person chooses while bowling. Its child "PresetSelector", an arm
/// that holds one toggle, is the pattern for all of them.
class PresetGroupUI : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  static void Apply(PresetType preset);

  std::vector<Ref<ui::Toggle>> presetToggles;
};

/// Marks a toggle of the ring.
class PresetToggleUI : public Component {};

}  // namespace taviq
