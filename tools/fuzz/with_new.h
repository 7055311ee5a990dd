#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace taviq {

/// Makes a component as a new scene would, for one use.
template <class T>
void WithNew(const std::function<void(T&)>& use) {
  SceneObject& object = SceneObject::Create("Reader");
  use(object.Add<T>());
  object.Destroy();
}

}  // namespace taviq
