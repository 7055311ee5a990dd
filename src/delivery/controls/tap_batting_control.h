#pragma once

#include "delivery/controls/batting_input_control.h"

namespace taviq {

/// Names the direction that a toggle of the ring stands for.
class TapControlDirectionToggle : public Component {
 public:
  SwipeDirection direction = SwipeDirection::None;
};

/// A ring of toggles aims the shot beforehand. A tap times it: in the upper half of the screen it is lofted.
class TapBattingControl : public BattingInputControl {
 public:
  void OnReadyToTakeInput(bool isReady) override;
  void OnTap(const TAPEvent& event) override;
  void PlayShot();

  void SetDirectinTo(SwipeDirection direction);
  void BlinkDirectionButton(SwipeDirection direction, bool isOn);
  void SetInteractability(bool isOn);

  SwipeDirection currentSelectedDir = SwipeDirection::Up;

 protected:
  void OnValueChanged(ui::Toggle& toggle, bool isOn) override;

 private:
  ui::Toggle* ToggleFor(SwipeDirection direction) const;
};

}  // namespace taviq
