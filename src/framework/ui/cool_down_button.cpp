/*
 * Blocks a button after a click and draws the time left over it. `UIHelper` holds the timer, so it
 * runs on while this component gets no frames; `OnFrame` reads the remainder and lifts the block
 * at zero.
 */
#include "framework/ui/cool_down_button.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_util.h"

namespace taviq {

void CoolDownButton::OnStart() {
  if (!filler) filler = templates::Instantiate(kFillerTemplate, &Object());
  if (!filler) return;
  filler->SetParent(&Object(), false);
  ui::Rect& rect = filler->GetOrAdd<ui::Rect>();
  rect.ignoresLayout = true;
  rect.Stretch();
  CoolDownOverlay::Prepare(*filler, showFiller, showTimer);
  // A cool-down may already be running when the overlay is made, so its state is taken over.
  filler->SetActive(coolDownStarted);
}

void CoolDownButton::StartCoolDown() {
  // Refusing zero here also keeps `CoolDownOverlay::Show` from dividing by zero.
  if (coolDownTime <= 0 || !Object().Get<ui::Button>()) return;
  UIHelper::Instance()->StartTimer(coolDownTime, *this);
  SetCooling(true);
}

void CoolDownButton::OnFrame() {
  if (!coolDownStarted) return;
  const float secondsLeft = UIHelper::Instance()->GetTimeLeft(*this);
  if (filler) CoolDownOverlay::Show(*filler, secondsLeft, coolDownTime);
  // `GetTimeLeft` also gives 0 once the timer is gone, so a cool-down that ended while hidden is
  // still noticed.
  if (secondsLeft <= 0) SetCooling(false);
}

void CoolDownButton::SetCooling(bool on) {
  coolDownStarted = on;
  UIUtil::SetInteractability(Object().Get<ui::Button>(), !on);
  SetActive(filler, on);
}

void CoolDownOverlay::Prepare(SceneObject& overlay, bool showFill, bool showSeconds) {
  if (auto* image = overlay.Get<ui::Image>()) image->SetEnabled(showFill);
  SetActive(overlay.GetInChildren<ui::Text>(Inactive::Include), showSeconds);
}

void CoolDownOverlay::Show(SceneObject& overlay, float secondsLeft, float totalSeconds) {
  if (auto* image = overlay.Get<ui::Image>()) image->fillAmount = Clamp01(secondsLeft / totalSeconds);
  ui::SetText(overlay.GetInChildren<ui::Text>(), FormatNumber(std::max(secondsLeft, 0.f), "00"));
}

}  // namespace taviq
