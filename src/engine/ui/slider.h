#pragma once

#include "engine/ui/control.h"

namespace taviq::ui {

/// A value along a track. One that only shows a value is made not interactable, with no transition.
class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;  ///< Growing upwards.
  Ref<Rect> fill;         ///< Stretched over its parent up to the value.
  Ref<Rect> handle;       ///< Anchored in its parent at the value.
  Signal<float> changed;  ///< By the player or by code.

  float Value() const { return value; }
  void SetValue(float newValue);
  /// The value as 0..1.
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  bool TakesDrag(Vec2) const override { return IsUsable(); }
  void OnEnable() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void ShowValue();

  float handleShare = 0;  ///< Of the track's length.

 private:
  float value = 0;
};

/// A slider whose handle is as long as the visible share of what it scrolls. A vertical one reads 1 at the top.
class ScrollBar final : public Slider {
 public:
  void SetHandleShare(float share);
};

}  // namespace taviq::ui
