/*
 * Loads the credits once and lifts their label by a fixed step each frame. It returns to its first
 * position when it passes the top or the component is disabled.
 */
#include "frontend/options/credits.h"

#include "engine/storage/files.h"
#include "engine/ui/text.h"

namespace taviq {

void Credits::OnCreate() {
  if (!creditsDisplay) return;
  if (const auto text = resources::Text(creditsTextFile)) creditsDisplay->SetText(*text);
  // Read before `OnFrame` moves the label.
  basePos = creditsDisplay->GetRect().AnchoredPosition();
}

void Credits::OnFrame() {
  if (!creditsDisplay) return;
  ui::Rect& label = creditsDisplay->GetRect();
  label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(0, speed));
  if (label.AnchoredPosition().y > kTop) Rewind();
}

void Credits::Rewind() {
  if (creditsDisplay) creditsDisplay->GetRect().SetAnchoredPosition(basePos);
}

}  // namespace taviq
