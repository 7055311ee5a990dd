#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/enums.h"

// The parts of a panel, by name. They are found whether they show or not, and a missing one is skipped.
namespace taviq {

inline SceneObject* Child(const SceneObject* panel, std::string_view name) {
  return panel ? panel->Find(name) : nullptr;
}
inline SceneObject* Child(const Component* panel, std::string_view name) {
  return panel ? panel->Object().Find(name) : nullptr;
}

/// The first `T` on or below the object.
template <class T>
T* FirstOn(const SceneObject* object) {
  return object ? object->GetInChildren<T>(Inactive::Include) : nullptr;
}

/// The first `T` on or below that part.
template <class T, class Panel>
T* ChildWith(const Panel* panel, std::string_view name) {
  return FirstOn<T>(Child(panel, name));
}

template <class Panel>
void ShowChild(const Panel* panel, std::string_view name, bool isShown) {
  SetActive(Child(panel, name), isShown);
}

template <class Panel>
bool IsChildShown(const Panel* panel, std::string_view name) {
  const SceneObject* child = Child(panel, name);
  return child && child->ActiveSelf();
}

// These act on the first label, control, animator or image on or below the object.
void WriteText(const SceneObject* object, std::string_view text);
void SetPressable(const SceneObject* object, bool isPressable);
void SetAnimatorFlag(const SceneObject* object, std::string_view parameter, bool value = true);
/// A side without a flag leaves the picture as it is.
void ShowFlag(const SceneObject* object, Nation side);
/// Shows the first `count` of the parts "Star1" to "Star3".
void LightStars(const SceneObject& panel, int count);

template <class Panel>
void WriteText(const Panel* panel, std::string_view name, std::string_view text) {
  WriteText(Child(panel, name), text);
}

}  // namespace taviq
