/*
 * Emits `clicked` for a click that arrives while the button is usable.
 */
#pragma once

#include "engine/ui/control.h"

namespace taviq::ui {

class Button : public Control {
 public:
  Signal<> clicked;

  void OnClick() override {
    if (IsUsable()) clicked.Emit();
  }
};

}  // namespace taviq::ui
