#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Toggle;
}

/// The ring of twelve field settings from which a person chooses while bowling. Its child "PresetSelector", an arm
/// that holds one toggle, is the pattern for all of them.
class PresetGroupUI : public Component {
 protected:
  void OnCreate() override;

 private:
  void OnValueChanged(const ui::Toggle& toggle, bool isOn);
};

/// Marks a toggle of the ring.
class PresetToggleUI : public Component {};

}  // namespace taviq
