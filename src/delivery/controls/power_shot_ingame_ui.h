#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Toggle;
}  // namespace ui

/// The switch that spends a power shot on the next stroke, and the number that are left.
class PowerShotIngameUI : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<ui::Toggle> powerShotButton;
};

}  // namespace taviq
