#include "engine/ui/toggle.h"

#include "engine/core/ranges.h"

namespace taviq::ui {

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnSilently(value);
  // A listener of the toggle that went off may already have changed this one back.
  if (on == value) changed.Emit(value);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  ShowValue(IsRunning() ? fadeSeconds : 0);
  if (!on || !group) return;
  SetGroup(group);
  for (Toggle* other : std::vector(group->members))
    if (on && other && other != this) other->SetOn(false);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group && group != newGroup) std::erase(group->members, this);
  group = newGroup;
  if (!group || Includes(group->members, this)) return;
  std::erase(group->members, nullptr);
  group->members.push_back(this);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  // A copy knows its original's group, but the group has yet to hear of it.
  SetGroup(group);
  ShowValue(0);
}

void Toggle::OnClick() {
  if (IsUsable() && (!on || !group || group->allowsSwitchOff)) SetOn(!on);
}

void Toggle::ShowValue(float seconds) {
  for (const Mark& mark : marks)
    if (mark.graphic) mark.graphic->tint.Start(on ? mark.on : mark.off, seconds);
}

Toggle* ToggleGroup::Selected() const {
  for (Toggle* toggle : members)
    if (toggle && toggle->IsOn()) return toggle;
  return nullptr;
}

void ToggleGroup::SwitchAllOff() {
  for (const auto& toggle : std::vector(members))
    if (toggle) toggle->SetOn(false);
}

}  // namespace taviq::ui
