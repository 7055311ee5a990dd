/*
 * Finds the first component of a kind under an object and changes it. The search includes inactive
 * objects, so a panel can be prepared while it is still hidden. A null object counts as having no
 * such component, and the control and animator setters then do nothing.
 */
#include "hud/children.h"

#include "engine/anim/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace taviq {
namespace {

template <class T>
T* First(const SceneObject* object) {
  return object ? object->GetInChildren<T>(Inactive::Include) : nullptr;
}

}  // namespace

void WriteText(const SceneObject* object, std::string_view text) { ui::SetText(First<ui::Text>(object), text); }

void SetPressable(const SceneObject* object, bool isPressable) {
  if (auto* control = First<ui::Control>(object)) control->SetInteractable(isPressable);
}

void SetAnimatorFlag(const SceneObject* object, std::string_view parameter, bool value) {
  if (auto* animator = First<Animator>(object)) animator->SetBool(parameter, value);
}

}  // namespace taviq
