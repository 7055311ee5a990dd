/*
 * Passes the power-shot toggle on to the match and refreshes the toggle and the count each time
 * the panel is enabled.
 */
#include "delivery/controls/power_shot_ingame_ui.h"

#include "data/store_manager.h"
#include "delivery/play_context.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/children.h"
#include "match/in_game_manager.h"

namespace taviq {

void PowerShotIngameUI::OnCreate() {
  powerShotButton = ChildWith<ui::Toggle>(this, "PowerShot");
  if (!powerShotButton) return;
  powerShotButton->changed.Connect(this, [](bool isOn) {
    if (InGameManager* match = InGameManager::Instance()) match->isPowerShotActive = isOn;
  });
}

void PowerShotIngameUI::OnEnable() {
  // Offered in the ordinary modes and, of the special ones, in Dominator alone.
  const bool isOffered = !IsSpecialMode() || IsMode(GameMode::Dominator);
  SetActive(powerShotButton, isOffered);
  ShowChild(this, "PowerShotCount", isOffered);
  if (!isOffered || !powerShotButton) return;

  const StoreManager& store = *StoreManager::Instance();
  // Starts switched off, so a choice left from an earlier showing is not carried over. It can be
  // pressed only outside tutorials and while power shots remain.
  powerShotButton->SetOn(false);
  powerShotButton->SetInteractable(!play::IsTutorial() && store.IsPowerShotsAvailable());
  WriteText(this, "PowerShotCount", std::to_string(store.GetPowerShotsCount()));
}

}  // namespace taviq
