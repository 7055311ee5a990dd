/*
 * Plays a shot in a direction picked in advance, so that the tap supplies only the moment and the
 * kind of shot. A toggle that turns on leaves its direction in currentSelectedDir; OnTap then
 * selects the shot type and calls PlayShot, which reads that direction. The type has to be
 * selected first, because PlayShot passes on nothing but the direction.
 */
#include "delivery/controls/tap_batting_control.h"

#include "delivery/controls/shot_input.h"
#include "delivery/play_context.h"
#include "delivery/rules/swipes.h"
#include "engine/ui/toggle.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/input/input_manager.h"
#include "framework/ui/children.h"
#include "hud/hud.h"

namespace taviq {

void TapBattingControl::OnReadyToTakeInput(bool isReady) { InputManager::Instance()->showTapParticles = isReady; }

void TapBattingControl::OnValueChanged(ui::Toggle& toggle, bool isOn) {
  const auto* choice = toggle.Object().Get<TapControlDirectionToggle>();
  // A toggle that turns off is ignored, so the last chosen direction stays in force.
  if (!isOn || !choice) return;
  currentSelectedDir = choice->direction;
  shot_input::ReportChosenDirection(currentSelectedDir);
}

void TapBattingControl::OnTap(const TAPEvent& event) {
  // In this mode the tap's position does not count: a full loft meter lofts the shot, and without
  // a HUD it stays grounded.
  if (IsMode(GameMode::TestMatch) && !play::IsTutorial() && GameManager::Instance()->isTestModePro) {
    const HUD* hud = HUD::Instance();
    shot_input::Select(hud && hud->IsLoftMeterFull() ? ShotType::LOFT : ShotType::GROUNDED);
  } else {
    shot_input::Select(shot_input::TypeOfTapAt(event.tapScreenPos));
  }
  PlayShot();
}

void TapBattingControl::PlayShot() {
  // A camera behind the batsman needs the ring's direction turned by half a circle before it is
  // played.
  shot_input::PlayTappedShot(shot_input::IsCameraBehindBatsman() ? HalfTurnSwipe(currentSelectedDir)
                                                                 : currentSelectedDir);
}

ui::Toggle* TapBattingControl::ToggleFor(SwipeDirection direction) const {
  for (const auto* choice : Object().GetAllInChildren<TapControlDirectionToggle>(Inactive::Include)) {
    if (choice->direction == direction) return choice->Object().Get<ui::Toggle>();
  }
  return nullptr;
}

void TapBattingControl::SetDirectinTo(SwipeDirection direction) {
  if (ui::Toggle* toggle = ToggleFor(direction)) toggle->SetOn(true);
}

void TapBattingControl::BlinkDirectionButton(SwipeDirection direction, bool isOn) {
  if (const ui::Toggle* toggle = ToggleFor(direction)) SetAnimatorFlag(&toggle->Object(), "Blink", isOn);
}

void TapBattingControl::SetInteractability(bool isOn) { Object().GetOrAdd<ui::InputGroup>().interactable = isOn; }

}  // namespace taviq
