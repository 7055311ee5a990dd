/*
 * Small effects laid over the match view, each driven by its own object being shown or updated.
 * HighlightUI also depends on a saved flag.
 */
#include "hud/effects/overlays.h"

#include "data/save_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace taviq {
namespace {

constexpr float kFirstCrackSeconds = 0.1f;
constexpr float kFirstCrackScale = 0.3f;
constexpr const char* kHighlightSeenKey = "HighlightChallenges";

}  // namespace

void GlassBreak::OnFrame() {
  seconds += time::Delta();
  // The cracks are small for the first tenth of a second and then jump to full size. Only Restart
  // sets the time back to zero.
  Object().SetLocalScale(Vec3(seconds <= kFirstCrackSeconds ? kFirstCrackScale : 1));
}

void HideTimingBg::OnFrame() {
  const auto* label = Object().GetInChildren<ui::Text>();
  // The image is switched rather than its object, because the label lies below that object and
  // would vanish with it.
  if (auto* plate = Object().Get<ui::Image>()) plate->SetEnabled(label && !label->GetText().empty());
}

void HighlightUI::OnEnable() {
  // The first showing finds no flag and stays visible; any later one, even in the same session,
  // hides the object.
  if (SaveManager::GetBool(kHighlightSeenKey)) SetObjectActive(false);
  SaveManager::SetBool(kHighlightSeenKey, true);
}

}  // namespace taviq
