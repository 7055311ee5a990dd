/*
 * Follows the stored coin total by polling it each frame. A change fixes a new step, and the label
 * then moves by that step until it meets the target.
 */
#include "frontend/widgets/coins_display.h"

#include <cmath>

#include "data/store_manager.h"
#include "engine/ui/text.h"

namespace taviq {
namespace {

constexpr float kShareEachFrame = 0.01f;

}  // namespace

void CoinsDisplay::OnEnable() {
  // On showing, the total appears at once, without counting up from an old value.
  target = StoreManager::Instance()->GetCoins();
  Show(target);
}

void CoinsDisplay::OnFrame() {
  if (const int coins = StoreManager::Instance()->GetCoins(); coins != target) {
    target = coins;
    // The step is one hundredth of the gap, so a gap of 1000 takes 100 frames. The minimum of 1
    // matters for gaps below 100, where the cast to int would otherwise give 0 and stall the
    // count.
    step = std::max(std::abs(static_cast<float>(target) - static_cast<float>(shown)) * kShareEachFrame, 1.f);
  }
  // A step of 2.5 counts up by 2 but down by 3. The clamps stop the last step at the target.
  if (shown < target) Show(std::min(target, shown + static_cast<int>(step)));
  if (shown > target) Show(std::max(target, shown - static_cast<int>(std::ceil(step))));
}

void CoinsDisplay::Show(int coins) {
  shown = coins;
  ui::SetText(Object().GetInChildren<ui::Text>(), std::to_string(shown));
}

}  // namespace taviq
