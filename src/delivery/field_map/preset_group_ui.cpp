/*
 * Builds one toggle for each field setting from a single pattern and applies the setting whose
 * toggle turns on. A toggle's index is also its setting's number, which is why OnEnable can look
 * the current one up directly in presetToggles.
 */
#include "delivery/field_map/preset_group_ui.h"

#include <fmt/format.h>

#include "delivery/play_context.h"
#include "engine/ui/toggle.h"
#include "framework/ui/children.h"
#include "multiplayer/network_event_manager.h"
#include "players/player_management.h"

namespace taviq {

void PresetGroupUI::OnCreate() {
  SceneObject* pattern = Child(this, "PresetSelector");
  if (!pattern) return;
  for (int i = 0; i < kPresetCount; ++i) {
    SceneObject& choice = i == 0 ? *pattern : pattern->Clone(pattern->Parent());
    ui::Toggle* toggle = choice.GetInChildren<ui::Toggle>(Inactive::Include);
    if (!toggle) return;
    toggle->Object().name = fmt::format("Preset{}", i + 1);
    WriteText(&toggle->Object(), kPresetNames[i]);
    toggle->SetGroup(Object().GetInParents<ui::ToggleGroup>());
    toggle->changed.Connect(this, [i](bool isOn) {
      if (isOn) Apply(static_cast<PresetType>(i));
    });
    presetToggles.emplace_back(toggle);
  }
  // Turning it on fires its handler, so the first setting is applied at once.
  presetToggles.front()->SetOn(true);
}

void PresetGroupUI::OnEnable() {
  // The computer has set its own fields in the other innings.
  const PlayerManagement* players = PlayerManagement::Instance();
  // Only the mark is brought up to date; a normal switch would apply the setting again and send it
  // to an online opponent.
  if (players && !presetToggles.empty()) presetToggles[ToInt(players->presetType)]->SetOnSilently(true);
}

void PresetGroupUI::Apply(PresetType preset) {
  if (IsOnlineMatch()) NetworkEventManager::Instance()->OnPresetSelected(ToInt(preset));
  if (PlayerManagement* players = PlayerManagement::Instance()) players->ApplyFieldingPreset(preset);
}

}  // namespace taviq
