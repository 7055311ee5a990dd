/*
 * Connects each toggle found below a batting scheme, inactive ones included, to its
 * OnValueChanged, and registers the scheme with the HUDController above it whenever it is enabled.
 */
#include "delivery/controls/batting_input_control.h"

#include "delivery/controls/hud_controller.h"
#include "engine/ui/toggle.h"

namespace taviq {

void BattingInputControl::OnCreate() {
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include)) {
    toggle->changed.Connect(this, [this, toggle](bool isOn) { OnValueChanged(*toggle, isOn); });
  }
}

void BattingInputControl::OnEnable() {
  if (HUDController* container = Object().GetInParents<HUDController>()) container->SetCurrentBattingControl(this);
}

}  // namespace taviq
