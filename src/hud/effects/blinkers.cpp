/*
 * Pulses opacity in two ways. AlphaBlinker derives it from the shared clock for a set of images
 * gathered at creation, while AlphaBlinkerText keeps its own progress, with a pause after each
 * blink.
 */
#include "hud/effects/blinkers.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace taviq {

void AlphaBlinker::OnCreate() {
  if (!includeChildren) {
    if (auto* image = Object().Get<ui::Image>()) targets.push_back({image, image->color.a});
    return;
  }
  for (ui::Image* image : Object().GetAllInChildren<ui::Image>(Inactive::Include)) {
    // Images without a texture are left out here, so that plain ones keep their opacity. Each
    // target remembers its opacity from before any blinking.
    if (image->texture) targets.push_back({image, image->color.a});
  }
}

void AlphaBlinker::OnEnable() {
  if (blinkOnStart) Blink(true, minAlpha, maxAlpha);
}

void AlphaBlinker::OnDisable() {
  if (blinkOnStart) Blink(false, minAlpha, maxAlpha);
}

// The given range replaces the stored one, so a call that leaves it out sets the fields to 0 and
// 1. Own opacities are restored on starting as well as on stopping.
void AlphaBlinker::Blink(bool start, float minimum, float maximum) {
  if (targets.empty()) return;
  minAlpha = minimum;
  maxAlpha = maximum;
  isBlinking = start;
  for (const Target& target : targets) {
    if (target.image) target.image->color.a = target.ownAlpha;
  }
}

void AlphaBlinker::OnFrame() {
  if (!isBlinking) return;
  // The value moves one unit a second, so a range of 0 to 1 takes two seconds there and back, and
  // 0.5 to 1 takes one.
  const float alpha = minAlpha + PingPong(time::Now(), maxAlpha - minAlpha);
  for (const Target& target : targets) {
    if (target.image) target.image->color.a = alpha;
  }
}

void AlphaBlinkerText::OnFrame() {
  timer += time::Delta();
  // The timer also runs during the pauses between blinks, since it is advanced before they are
  // handled.
  if (duration > 0 && timer >= duration) disableGameobject ? SetObjectActive(false) : SetEnabled(false);

  if (pauseLeft > 0) {
    pauseLeft -= time::Delta();
    return;
  }
  blinkProgress += time::Delta() * speed;
  if (auto* label = Object().Get<ui::Text>()) {
    // The factor runs 1, 0, 1 as progress goes 0, 0.5, 1, so with the default range the label
    // fades from 1 to 0.5 and back.
    label->color.a = Lerp(minAlpha, maxAlpha, std::abs(2 * blinkProgress - 1));
  }
  if (blinkProgress >= 1) {
    blinkProgress = 0;
    pauseLeft = blinkGap;
  }
}

}  // namespace taviq
