#pragma once

#include "engine/ui/control.h"

namespace taviq::ui {

/// The enabled widgets of one object that drawing and hit tests heed.
struct Parts {
  explicit Parts(const SceneObject& object);

  Rect* rect = nullptr;
  Graphic* graphic = nullptr;
  Control* control = nullptr;
  InputGroup* group = nullptr;
  bool clips = false;
  bool stopsPointer = false;
};

}  // namespace taviq::ui
