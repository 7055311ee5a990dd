/*
 * Fills one pop-up and runs it until it is destroyed. A button, the countdown or the back key
 * leads to `DestroyPopup`, which starts the closing animation; `OnFrame` destroys the object once
 * that has played. Without an animator the object is destroyed directly.
 */
#include "framework/ui/ui_popup_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/ui/screen_animation.h"

namespace taviq {

void UIPopupPanel::Setup(Popup popup) {
  ui::SetText(title, popup.title);
  SetActive(title, !popup.title.empty());
  ui::SetText(message, popup.message);
  if (icon) icon->texture = popup.icon;
  SetActive(icon, popup.icon != nullptr);
  SetActive(timeLeft, popup.type == UIPopupType::Timed);
  Offer(yesButton, popup.type == UIPopupType::Prompt, std::move(popup.yesEvent));
  Offer(noButton, popup.type == UIPopupType::Prompt, std::move(popup.noEvent));
  Offer(closeButton, popup.type == UIPopupType::Info, std::move(popup.closeEvent));

  // `HasClosed` needs this parameter to be false, so setting it keeps `OnFrame` from destroying a
  // new panel.
  if (auto* animator = Object().Get<Animator>()) animator->SetBool(kIsOpenParameter, true);
  if (popup.type == UIPopupType::Timed) StartRoutine(CountDown(popup.timeToClose));
}

void UIPopupPanel::OnFrame() {
  const auto* animator = Object().Get<Animator>();
  if (animator && HasClosed(*animator)) Object().Destroy();
  if (input::BackPressed()) DestroyPopup();
}

void UIPopupPanel::Offer(ui::Button* button, bool shown, std::function<void()> action) {
  if (!button) return;
  button->SetObjectActive(shown);
  // Earlier handlers go first, so one tap runs one action even if `Setup` is called again.
  button->clicked.Clear();
  button->clicked.Connect(this, [this, action = std::move(action)] {
    if (isClosing) return;  // a second tap must not answer again
    if (action) action();
    DestroyPopup();
  });
}

Routine UIPopupPanel::CountDown(float seconds) {
  while (seconds > 0) {
    // Real time, so the countdown goes on while game time stands still. A start of 0 skips the
    // loop and closes at once.
    seconds -= time::RealDelta();
    const std::string shown = FormatNumber(std::max(seconds, 0.f), "00");
    ui::SetText(timeLeft, "This pop-up will be closed automatically in " + shown + " secs.");
    co_await NextFrame();
  }
  SetActive(timeLeft, false);
  DestroyPopup();
}

void UIPopupPanel::DestroyPopup() {
  isClosing = true;
  if (auto* animator = Object().Get<Animator>()) {
    animator->SetBool(kIsOpenParameter, false);
  } else {
    Object().Destroy();
  }
}

}  // namespace taviq
