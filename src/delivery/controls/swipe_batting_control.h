#pragma once

#include <string_view>

#include "delivery/controls/batting_input_control.h"
#include "delivery/shot_types.h"

namespace taviq {

/// The swipe aims and times the shot; the toggles "Loft" and "Ground" choose its kind.
class SwipeBattingControl : public BattingInputControl {
 public:
  void OnReadyToTakeInput(bool isReady) override;
  void OnSwipe(const SwipeEvent& event) override;

  void SetShotType(ShotType type);
  void SetIntractable(bool isOn);
  /// Makes the loft toggle blink if `name` contains "Loft", else the ground toggle; or calms both.
  void HighlightToggles(std::string_view name, bool isOn);
  /// Tilts the toggles towards the thumb.
  void SetDirection(BattingHUDArrangement arrangement);

 protected:
  void OnEnable() override;
  void OnValueChanged(ui::Toggle& toggle, bool isOn) override;

 private:
  ui::Toggle* ToggleFor(ShotType type) const;
};

}  // namespace taviq
