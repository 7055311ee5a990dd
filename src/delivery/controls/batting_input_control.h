#pragma once

#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

namespace ui {
class Toggle;
}
struct SwipeEvent;
struct TAPEvent;

/// A way of batting. It receives the touches while its object is enabled, and answers with a `BatsmanSwipeEvent`.
class BattingInputControl : public Component {
 public:
  virtual void OnReadyToTakeInput(bool /*isReady*/) {}
  virtual void OnTap(const TAPEvent&) {}
  virtual void OnSwipe(const SwipeEvent&) {}

  BattingControlsType controlType = BattingControlsType::None;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  /// For every toggle below it.
  virtual void OnValueChanged(ui::Toggle& /*toggle*/, bool /*isOn*/) {}
};

}  // namespace taviq
