/*
 * Turns presses and switching into a state, and shows each change through `ShowState`, which
 * starts two fades: `tint` for colour and `lift` for scale. Presses show at once, while releases
 * fade.
 */
#include "engine/ui/control.h"

namespace taviq::ui {

void Control::SetInteractable(bool on) {
  if (std::exchange(interactable, on) != on) ShowState(IsRunning() ? fadeSeconds : 0);
}

bool Control::IsUsable() const {
  if (!interactable || !IsRunning()) return false;
  // Starts at the control's own object. A group that is itself disabled blocks nothing.
  for (const SceneObject* object = &Object(); object; object = object->Parent())
    if (const auto* group = object->Get<InputGroup>(); group && group->Enabled() && !group->interactable) return false;
  return true;
}

Control::State Control::CurrentState() const {
  return !interactable ? State::Disabled : held ? State::Pressed : State::Normal;
}

Color Control::ColorOf(State state) const {
  return state == State::Pressed ? pressedColor : state == State::Disabled ? disabledColor : colors::kWhite;
}

// With `pressedScale` 0.9, a lift halfway through its fade gives 0.95.
float Control::Scale() const { return Lerp(pressedScale, 1, lift.Now().a); }

void Control::OnPress(const PointerEvent&) {
  held = IsUsable();
  if (held) ShowState(0);
}

void Control::OnRelease(const PointerEvent&) {
  // A press that was refused left `held` false, so its release starts no fade.
  if (std::exchange(held, false)) ShowState(fadeSeconds);
}

void Control::OnEnable() { ShowState(0); }

// Otherwise the control would still look pressed when enabled again.
void Control::OnDisable() { held = false; }

void Control::ShowState(float seconds) {
  const State state = CurrentState();
  tint.Start(transition == Transition::ColorTint ? ColorOf(state) : colors::kWhite, seconds);
  lift.Start(state == State::Pressed ? colors::kClear : colors::kWhite, seconds);
  OnStateChanged(state);
}

}  // namespace taviq::ui
