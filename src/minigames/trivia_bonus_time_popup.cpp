/*
 * Shows a short text that drifts and shrinks until its lifetime is over, then destroys its object.
 * Inintialize must be called to start it, since that sets the start time and runs Animate.
 */
#include "minigames/trivia_bonus_time_popup.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace taviq {

void TRIVIA_BonusTimePopup::Inintialize(float lifeTime, std::string text, Color color) {
  startTime = time::Now();
  LifeTime = lifeTime;
  popupString = std::move(text);
  displayColor = color;
  if (auto* label = Object().GetInChildren<ui::Text>(Inactive::Include)) {
    label->SetText(popupString);
    label->color = displayColor;
  }
  StartRoutine(Animate());
}

Routine TRIVIA_BonusTimePopup::Animate() {
  co_await NextFrame();
  auto& rect = Object().GetOrAdd<ui::Rect>();
  while (time::Now() <= startTime + LifeTime) {
    // At 30 units a second, a frame of 0.02 s moves it 0.6 units across and up and takes as much
    // off its width and height, which stop at 0.
    const float step = AnimSpeed * time::Delta();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(step));
    rect.SetSizeDelta(glm::max(rect.SizeDelta() - Vec2(step), Vec2(0)));
    co_await NextFrame();
  }
  Object().Destroy();
}

void TRIVIA_BonusTimePopup::OnDisable() { Object().Destroy(); }

}  // namespace taviq
