/*
 * Turns swipes into strokes and lets two toggles, Loft and Ground, set the kind of shot. A toggle
 * that goes on passes its type through shot_input::Choose, while a swipe only adds the direction.
 * Lessons make the toggles blink until one is used.
 */
#include "delivery/controls/swipe_batting_control.h"

#include "delivery/controls/shot_input.h"
#include "delivery/play_context.h"
#include "delivery/rules/swipes.h"
#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "framework/events/game_events.h"
#include "framework/input/input_manager.h"
#include "framework/ui/children.h"

namespace taviq {
namespace {

void Blink(const ui::Toggle* toggle, bool isOn) {
  if (toggle) SetAnimatorFlag(&toggle->Object(), "Blink", isOn);
}

}  // namespace

ui::Toggle* SwipeBattingControl::ToggleFor(ShotType type) const {
  return ChildWith<ui::Toggle>(this, type == ShotType::LOFT ? "Loft" : "Ground");
}

void SwipeBattingControl::OnEnable() {
  // The base call registers this scheme with the HUDController; without it, swipes could keep
  // going to another scheme.
  BattingInputControl::OnEnable();
  for (const ShotType type : {ShotType::GROUNDED, ShotType::LOFT}) {
    ui::Toggle* toggle = ToggleFor(type);
    // Selects the type of the toggle that is already on, so the stroke agrees with what the player
    // sees.
    if (toggle && toggle->IsOn()) shot_input::Select(type);
    if (IsSpecialMode()) SetActive(toggle, IsMode(GameMode::Dominator));
  }
}

void SwipeBattingControl::OnReadyToTakeInput(bool isReady) { InputManager::Instance()->showSwipeParticles = isReady; }

void SwipeBattingControl::OnSwipe(const SwipeEvent& event) {
  // Seen from behind the batsman, the swipe is turned by half a turn before it is sent. The
  // special modes count as that view whatever the camera setting.
  const bool isFromBehind = IsSpecialMode() || shot_input::IsCameraBehindBatsman();
  events::Queue(BatsmanSwipeEvent{isFromBehind ? HalfTurnSwipe(event.swipeDirection) : event.swipeDirection});
}

void SwipeBattingControl::OnValueChanged(ui::Toggle& toggle, bool isOn) {
  Blink(&toggle, false);
  // A toggle going off only stops its blink, so moving from one to the other chooses a type once.
  if (isOn) shot_input::Choose(&toggle == ToggleFor(ShotType::LOFT) ? ShotType::LOFT : ShotType::GROUNDED);
}

void SwipeBattingControl::SetShotType(ShotType type) {
  if (ui::Toggle* toggle = ToggleFor(type)) toggle->SetOn(true);
}

void SwipeBattingControl::SetIntractable(bool isOn) {
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include)) toggle->SetInteractable(isOn);
}

void SwipeBattingControl::HighlightToggles(std::string_view name, bool isOn) {
  const bool isLoft = Contains(name, "Loft");
  // Switching off stops both, whatever the name. Switching on with "Loft" in the name blinks that
  // toggle alone, and with any other name only Ground.
  if (isLoft || !isOn) Blink(ToggleFor(ShotType::LOFT), isOn);
  if (!isLoft || !isOn) Blink(ToggleFor(ShotType::GROUNDED), isOn);
}

void SwipeBattingControl::SetDirection(BattingHUDArrangement arrangement) {
  const ui::Toggle* loft = ToggleFor(ShotType::LOFT);
  const ui::Toggle* ground = ToggleFor(ShotType::GROUNDED);
  if (!loft || !ground) return;
  // Left-handed gives Loft 35 and Ground 70 degrees; any other arrangement mirrors them to -35 and
  // -70.
  const float tilt = arrangement == BattingHUDArrangement::LeftHanded ? 35 : -35;
  loft->Object().SetLocalEuler({0, 0, tilt});
  ground->Object().SetLocalEuler({0, 0, 2 * tilt});
}

}  // namespace taviq
