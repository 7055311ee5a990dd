/*
 * Carries the state of a button or toggle over to further graphics, and shows a notice for a
 * limited time.
 */
#include "framework/widgets/control_extensions.h"

namespace taviq {

void ButtonExtension::OnEnable() {
  Button::OnEnable();
  // Brings the further graphics to the present state, as no change of state need follow the
  // enabling.
  OnStateChanged(CurrentState());
}

void ButtonExtension::OnStateChanged(State state) {
  if (transition != Transition::ColorTint) return;
  for (ui::Graphic* graphic : buttonTransitionGraphicArray) {
    if (graphic) graphic->tint.Start(ColorOf(state), fadeSeconds);
  }
}

void ToggleExtension::OnCreate() {
  Toggle::OnCreate();
  for (const Ref<ui::Graphic>& graphic : toggleTransitionGraphicArray) marks.push_back({.graphic = graphic});
}

void ButtonInteractabilityModifier::OnCreate() {
  connInfo = Object().Find("Coins_Loading_Window");
  Hide();
}

void ButtonInteractabilityModifier::DisplayMessage(float seconds) {
  // A call while the notice is up returns here, so it does not prolong it.
  if (!connInfo || connInfo->ActiveSelf()) return;
  connInfo->SetActive(true);
  Invoke(&ButtonInteractabilityModifier::Hide, seconds);
}

void ButtonInteractabilityModifier::OnDisable() {
  // A Hide left pending could cut short a notice shown after the object is enabled again.
  CancelAllInvokes();
  Hide();
}

}  // namespace taviq
