#pragma once

#include "engine/ui/control.h"

namespace taviq::ui {

/// The enabled widgets of one object that drawing and hit tests heed.
struct Parts {
  explicit Parts(const SceneObject& object);

  /// In the object's own space; only with a `clip`.
  Bounds ClipBounds() const;

  Rect* rect = nullptr;
  Graphic* graphic = nullptr;
  Control* control = nullptr;
  InputGroup* group = nullptr;
  Clip* clip = nullptr;
  bool stopsPointer = false;
};

}  // namespace taviq::ui
