/*
 * Turns objects, either steadily with time or to follow a slider.
 */
#include "framework/widgets/rotators.h"

#include "engine/core/time.h"

namespace taviq {
namespace {

constexpr float kSpinDegreesPerSecond = 200;

}  // namespace

void RotateUI::OnFrame() {
  Object().Rotate({0, 0, -kSpinDegreesPerSecond * (igNoreTimeScale ? time::RealDelta() : time::Delta())});
}

void RotateAround::OnEnable() {
  if (!slider) return;
  slider->changed.Disconnect(this);
  slider->changed.Connect(this, &RotateAround::TurnTo);
  TurnTo(slider->Value());
}

void RotateAround::TurnTo(float degrees) {
  // Only the difference is applied: going from 30 to 50 turns by -20, which makes -50 in all.
  // Enabling again at an unchanged value turns by 0.
  Object().Rotate({0, turned - degrees, 0});
  turned = degrees;
}

}  // namespace taviq
