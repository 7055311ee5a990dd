#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace taviq::ui {

/// Something a player operates. It shows its state on everything that is drawn on and below its object.
class Control : public PointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };
  enum class Transition { None, ColorTint };

  Transition transition = Transition::ColorTint;
  Color pressedColor{0.8f, 0.8f, 0.84f};
  Color disabledColor{0.62f, 0.64f, 0.7f, 0.6f};
  float pressedScale = 1;  ///< As drawn; the object's own scale is left alone.
  float fadeSeconds = 0.08f;

  /// Its own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on);
  /// Running, and interactable together with every `InputGroup` above it.
  bool IsUsable() const;
  /// Switched off without looking so, as a slider that only shows a value is. Presses pass to what holds it.
  bool IsReadOut() const { return !interactable && transition == Transition::None; }
  State CurrentState() const;
  Color ColorOf(State state) const;

  /// The look of this moment.
  Color Tint() const { return tint.Now(); }
  float Scale() const;

  bool TakesPress() const override { return !IsReadOut(); }
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnStateChanged(State /*state*/) {}

 private:
  void ShowState(float seconds);

  bool interactable = true;
  bool held = false;
  ColorFade tint;
  ColorFade lift;  ///< Its alpha falls to 0 while the control is pressed.
};

}  // namespace taviq::ui
