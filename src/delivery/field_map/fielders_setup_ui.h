#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Rect;
}

/// The map of the field: every image below it is a dot, for the fielders, then the keeper and the bowler.
class FieldersSetupUI : public Component {
 public:
  void RefreshFieldersUIPos();

  Ref<ui::Rect> presetBase;
  float scaleReset = 185;  ///< The base's width at which a canvas unit is a metre.

 protected:
  void OnEnable() override;
};

}  // namespace taviq
